/*
 * Draws one all-server reward row: the place, its rewards in large wells, and the claim or preview
 * button, the last two through TierRows.
 */
#include "view/ui/fwqWarRank/WulinAlertBar.h"

#include "core/Lan.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fwqWarRank/FwqWarRank.h"
#include "view/ui/fwqWarRank/TierRows.h"

namespace {

constexpr uint32_t kRowText = 90026;

}  // namespace

WulinAlertBar::WulinAlertBar(const Value& entry) : RSprite(true) {
  const auto& sheet = FwqWarRank::getInstance().bigImages();
  addChild(
      make<Bitmap>(GridBitmapData(sheet->getBitmapData("条九宫格"), Padding(24)).shown(kSize.width, kSize.height)));
  addLabel({0, 28}, Lan::t(kRowText, entry["start_rank"].toInt()),
           {.color = 0xE60000, .size = 22, .width = 200, .align = TextAlign::Center});
  // Wells are 85 wide and as high as the row, so a step of 86 leaves 1 between them; five end at
  // 639, before the button at 695.
  TierRows::addRewards(*this, entry["reward"], 210, 0, {.step = 86});
  // Kind 4 goes out with the claim, where the history rows send 2.
  TierRows::addClaimOrView(*this, entry, 4, {kSize.width - 170, 14});
}
