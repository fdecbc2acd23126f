/*
 * Draws a piece of equipment over a fixed background and redraws it when the shared forge data
 * reports that this piece has changed. What depends on the piece sits in content_, so a redraw can
 * clear that and leave the background alone.
 */
#include "view/ui/forge/common/ForgeItemRow.h"

#include "core/rtools/Colors.h"
#include "model/rtools/Lookups.h"
#include "ui/base/PictureSign.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/icon/ItemMatterEquipBox.h"
#include "ui/loaders/CImageCache.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/InfoForgeManager.h"

namespace {

constexpr int kStarsARow = 8;
constexpr double kStarsTop = 40;  // The two rows of stars end above the row's lower border.

class ForgeStarList : public RSprite {
 public:
  ForgeStarList(int lit, int total) {
    for (int i = 0; i < total; ++i) {
      // Eight stars fill a row: star 7 stands at (182, 0), star 8 at (0, 25) and star 9 at (26,
      // 25). The divisions are in whole numbers, which the layout relies on. The first `lit` stars
      // use the bright picture.
      addAt<CImageCache>({i % kStarsARow * 26, i / kStarsARow * 25}, i < lit
                                                                         ? "assets/images/img/youhua/little_star.png"
                                                                         : "assets/images/img/youhua/little_star2.png");
    }
    PictureSign::declare(*this);
  }
};

}  // namespace

ForgeItemRow::ForgeItemRow(Ref<InfoForgeMatter> item, bool hasStarLabel)
    : item_(item && item->matterTb ? item : nullptr), hasStarLabel_(hasStarLabel) {
  add<GridBitmapShape>(forgeSheet()->getBitmapData("xilian/scale9_1"), kSize, Padding(20));
  content_ = add<RSprite>(true);
  if (!item_) return;
  redraw();
  listen(forgeData(), InfoForgeManager::EVENT_UPDATE_EQUIP, [this](const Ref<InfoForgeMatter>& changed) {
    // The event goes to all rows, so each compares the piece by identity and ignores the others.
    if (changed == item_) redraw();
  });
}

void ForgeItemRow::redraw() {
  content_->disposeChildren();
  const MatterTb& matter = *item_->matterTb;
  content_->add<ItemMatterEquipBox>(item_->matterTb, 12, 12)->openTips();

  content_->addPicture({102, 8}, forgeSheet(), "xilian/mo");
  content_->addLabel({110, 9}, matter.name(), {.color = RTools::getTFColor(matter.colors)});
  if (hasStarLabel_) content_->addPicture({104, kStarsTop + 10}, forgeSheet(), "xilian/starlevel");
  content_->addAt<ForgeStarList>({hasStarLabel_ ? 200 : 104, kStarsTop}, matter.xilianStar(),
                                 RTools::getEquipMaxStar(matter.colors));
  if (item_->isNew) content_->addAt<CImageCache>({340, -6}, "assets/images/img/new.png");
}
