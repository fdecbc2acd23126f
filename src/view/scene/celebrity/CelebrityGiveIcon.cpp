/*
 * Shows one gift as an item box under a selection frame. initPanel() has to come first: it builds
 * both and sets the type by which update() and select() tell an item from the gold gift.
 */
#include "view/scene/celebrity/CelebrityGiveIcon.h"

#include "ui/icon/ItemMatterIDBox.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr char kFrame[] = "assets/images/img/icon_itemSelect_img_80.png";
constexpr char kGoldGift[] = "assets/images/icon/equipments/a99.png";

}  // namespace

CelebrityGiveIcon::CelebrityGiveIcon(bool mouse) : RSprite(mouse) {}

void CelebrityGiveIcon::initPanel(Ref<InfoMingrenXihaopin> entry, int slot, Arg<CBigImages>) {
  info = std::move(entry);
  type = slot;
  // The gold slot keeps its entry in info as well; the gift panel reads the owned count from
  // there.
  if (type == kGoldSlot) {
    box_ = add<ItemMatterIDBox>(0);
    box_->updateURL(kGoldGift);
  } else {
    box_ = add<ItemMatterIDBox>(info->id);
    update(info->num);
  }
  box_->setOpenTips(false);
  frame_ = add<PSwfBitmap>(kFrame);
  frame_->setVisible(selected_);
}

void CelebrityGiveIcon::update(int count) {
  if (type == kGoldSlot || !box_) return;
  box_->setOwnNumVisible(true);
  box_->setOwnNum(count, 1);
}

void CelebrityGiveIcon::select(bool on) {
  selected_ = on;
  if (frame_) frame_->setVisible(on);
  // For the gold slot only the frame changes; no tooltip opens.
  if (!box_ || type == kGoldSlot) return;
  // The item's own tooltip: the box carries no tip description.
  if (on) {
    box_->openTips();
  } else {
    box_->setOpenTips(false);
  }
}
