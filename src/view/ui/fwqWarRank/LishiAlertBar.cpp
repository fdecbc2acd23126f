/*
 * Draws one reward row of the history ranking from its entry: the places at the left, small reward
 * icons in the middle, and at the right the button that TierRows chooses.
 */
#include "view/ui/fwqWarRank/LishiAlertBar.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/drop/DropRecord.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fwqWarRank/FwqWarRank.h"
#include "view/ui/fwqWarRank/TierRows.h"

namespace {

constexpr uint32_t kRowText = 90022, kOnePlace = 90023, kFromPlace = 90024;
constexpr double kIconStep = 45, kIconScale = 0.6, kRewardsRight = 640;

}  // namespace

// Only the start is named when the row covers several places: 4 to 9 reads as from place 4, and 3
// to 3 as place 3. The inner text is coloured before it is set into the row's sentence.
std::string LishiAlertBar::placesText(const Value& entry) {
  const int start = entry["start_rank"].toInt();
  const uint32_t text = start == entry["end_rank"].toInt() ? kOnePlace : kFromPlace;
  return Lan::t(kRowText, RTools::textAddColor(Lan::t(text, start), "#E60000"));
}

LishiAlertBar::LishiAlertBar(const Value& entry) : RSprite(true) {
  const auto& sheet = FwqWarRank::getInstance().bigImages();
  addChild(
      make<Bitmap>(GridBitmapData(sheet->getBitmapData("条九宫格"), Padding(24)).shown(kSize.width, kSize.height)));
  addLabel({24, 28}, placesText(entry), {.color = 0xFFF1D4, .size = 22, .width = 260});
  const auto icons = TierRows::addSmallRewards(*this, DropList(entry["reward"]), kIconScale, kIconStep);
  // The icons are aligned by their right edge, which needs the container's final width: at 135
  // wide they start at 505. They end at 640, before the button at 695.
  icons->setPosition(kRewardsRight - icons->width(), 16);
  TierRows::addClaimOrView(*this, entry, 2, {kSize.width - 170, 14});
}
