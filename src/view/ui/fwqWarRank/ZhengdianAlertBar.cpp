/*
 * Builds one tier's row in its constructor from pictures of FwqWarRank's sheet, which must be
 * loaded by then. The tier text gets 170 pixels from x 24, ending at 194, and TierRows lays the
 * rewards.
 */
#include "view/ui/fwqWarRank/ZhengdianAlertBar.h"

#include "ui/grid9/GridBitmapData.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fwqWarRank/FwqWarRank.h"
#include "view/ui/fwqWarRank/TierRows.h"

ZhengdianAlertBar::ZhengdianAlertBar(const Value& tier) : RSprite(true) {
  const auto& sheet = FwqWarRank::getInstance().bigImages();
  addChild(
      make<Bitmap>(GridBitmapData(sheet->getBitmapData("条九宫格"), Padding(24)).shown(kSize.width, kSize.height)));
  addPicture({16, 22}, sheet, "zhengdian/墨底");
  addLabel({24, 34}, TierRows::tierText(tier), {.color = 0xFFF1D4, .size = 22, .width = 170});
  TierRows::addRewards(*this, tier["reward"], 220, 6,
                       {.stretchWell = false, .sizeKind = 5, .iconBackground = true, .step = 120});
}
