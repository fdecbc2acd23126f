/*
 * Draws a cell in two layers: the constructor adds the frame once, while showData empties and
 * refills content_ for the entry at hand. box_ is set only for an entry with a skill. It is null
 * otherwise, which refreshData relies on.
 */
#include "view/scene/celebrity/Celebrity_Book_Item.h"

#include "ui/grid9/GridBitmapShape.h"
#include "ui/grid9/Padding.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/celebrity/MingrenInfoSkillBox.h"

namespace {

constexpr char kFrame[] = "assets/images/img/white_scale9.png";
constexpr Size kFrameSize{160, 180};
constexpr double kFrameMargin = 15;

}  // namespace

Celebrity_Book_Item::Celebrity_Book_Item() {
  const auto frame = add<PSwfBitmap>(kFrame, 0, 0, [this](PSwfBitmap& picture) {
    // Index 0 puts the frame beneath content_, which may already be there when the picture
    // arrives; the picture only lends its bitmap and is then hidden.
    addChildAt(make<GridBitmapShape>(picture.bitmapData(), kFrameSize, Padding(kFrameMargin)), 0);
    picture.setVisible(false);
  });
  content_ = add<RSprite>(true);
  // The cell only holds: its skill box takes the taps, and an empty cell none.
  setMouseClick(false);
  setOpenDrag(false);
}

void Celebrity_Book_Item::showData() {
  content_->disposeChildren();
  box_ = nullptr;
  if (isNull()) return;
  CelebrityCityScene& city = CelebrityCityScene::getInstance();
  const auto& entry = data();
  if (!entry.info) {
    content_->addPicture({}, city._bigImages, "0");
    return;
  }
  box_ = content_->add<MingrenInfoSkillBox>(entry.info, entry.index, entry.mingrenInfo, city._bigImages);
}

void Celebrity_Book_Item::refreshData() {
  if (box_) box_->updataMC();
}
