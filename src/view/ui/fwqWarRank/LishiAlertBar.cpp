#include "view/ui/fwqWarRank/LishiAlertBar.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/drop/DropRecord.h"
#include "ui/award/CAwardShow.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fwqWarRank/FwqWarRank.h"
#include "view/ui/fwqWarRank/TierRows.h"

namespace {

constexpr uint32_t kRowText = 90022, kOnePlace = 90023, kFromPlace = 90024;
constexpr double kIconStep = 45, kIconScale = 0.6, kRewardsRight = 640;

}  // namespace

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
  const DropList rewards(entry["reward"]);
  const auto icons = add<RSprite>(true);
  for (size_t i = 0; i < rewards.size(); ++i) {
    const auto icon =
        icons->addAt<ItemDropDataBox>({kIconStep * static_cast<double>(i), 0}, rewards[i], 0, 0, 1, false, false);
    icon->setScale(kIconScale);
    icon->setMouseEvent(false);
  }
  const double width = kIconStep * static_cast<double>(rewards.size());
  icons->graphics().fillRect({0, 0, width, 50}, 0, 0);
  icons->setPosition(kRewardsRight - width, 16);
  listen(icons, Mouse::kClick, [rewards] { CAwardShow::show(rewards, {.isAdd = false, .preview = true}); });
  TierRows::addClaimOrView(*this, entry, 2, {kSize.width - 170, 14});
}
