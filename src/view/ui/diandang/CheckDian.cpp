/*
 * Shows a tab as two stacked pictures, the chosen one lying over the plain one and hidden until
 * needed. setSelect and quitSelect switch the upper picture, the input and the size together, and
 * the owner must call quitSelect on the old tab.
 */
#include "view/ui/diandang/CheckDian.h"

#include "platform/display/Bitmap.h"

namespace {

constexpr double kRestingScale = 0.7;
constexpr auto kShrink = 300ms;
constexpr auto kGrow = 500ms;

}  // namespace

CheckDian::CheckDian(Ref<Bitmap> up, Ref<Bitmap> down) : RSprite(true), down_(std::move(down)) {
  // Both pictures are centred on the origin, so scaling grows the tab evenly about its middle.
  addChild(up)->centerOn({});
  addChild(down_)->centerOn({});
  down_->setVisible(false);
  setScale(kRestingScale);
}

void CheckDian::setSelect() {
  selected_ = true;
  // The chosen tab shows its page already: a tap on it would change nothing.
  setMouseEvent(false, InputOff::kChosen);
  down_->setVisible(true);
  tween_ = tween(this, kGrow, {.scaleX = 1, .scaleY = 1}, {.ease = Ease::BackOut});
}

void CheckDian::quitSelect() {
  selected_ = false;
  setMouseEvent(true);
  down_->setVisible(false);
  tween_ = tween(this, kShrink, {.scaleX = kRestingScale, .scaleY = kRestingScale});
}
