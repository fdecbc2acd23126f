/*
 * Draws one tier of the total ranking: its places over a dark picture and its rewards beside them,
 * both through TierRows.
 */
#include "view/ui/fwqWarRank/XiaofeiAlertBar.h"

#include "ui/grid9/GridBitmapData.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fwqWarRank/FwqWarRank.h"
#include "view/ui/fwqWarRank/TierRows.h"

XiaofeiAlertBar::XiaofeiAlertBar(const Value& tier) : RSprite(true) {
  const auto& sheet = FwqWarRank::getInstance().bigImages();
  addChild(make<Bitmap>(
      GridBitmapData(sheet->getBitmapData("xiaofei/条"), Padding(58, 78)).shown(kSize.width, kSize.height)));
  addPicture({16, 30}, sheet, "zhengdian/墨底");
  addLabel({24, 42}, TierRows::tierText(tier), {.color = 0xFFF1D4, .size = 22, .width = 170});
  // The default look applies: stretched wells every 82, the first at 220, clear of the text, which
  // ends at 194.
  TierRows::addRewards(*this, tier["reward"], 220, 16, {});
}
