/*
 * Extends the icon box with a suit mark, made and discarded on demand, and with its own sign for
 * counts above the cap.
 */
#include "ui/icon/ItemMatterBox.h"

#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

constexpr double kLargestBoxWithCornerMark = 80;

}  // namespace

std::string ItemMatterBox::suitMarkPath(int suitId) {
  return suitId > 0 ? concat("assets/images/img/img_tz_", suitId, ".png") : "";
}

void ItemMatterBox::setOwnNum(int64_t num, int showNum) {
  ItemIconBox::setOwnNum(num, showNum);
  // The base has already shown 999 here; from 1000 on the sign replaces it and is placed again for
  // its own width.
  if (num <= kMaxCount || !ownNumText()) return;
  ownNumText()->update(std::string("+++"));
  ownNumText()->setVisible(num >= showNum);
  placeInCorner(*ownNumText());
}

void ItemMatterBox::setTaozhuangVisible(bool visible) {
  // Kept apart from the mark itself: it starts out true while no mark exists yet.
  suitMarkAllowed_ = visible;
  if (visible && !suitMark_) {
    // Class 4 with a frame is 106 wide and has the mark at the icon's corner, 12.5 in; a box of 80
    // has it at its own corner.
    suitMark_ = addAt<CSpriteImageCache>(width() > kLargestBoxWithCornerMark ? iconArea().topLeft() : Point());
  } else if (!visible && suitMark_) {
    suitMark_->discard();
    suitMark_.reset();
  }
}

void ItemMatterBox::setTaozhuangIcon(int suitId) {
  if (suitMark_) suitMark_->update(suitMarkPath(suitId));
}
