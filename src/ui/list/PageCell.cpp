/*
 * Tells a tap from a swipe and from a hold, draws the cell only when asked to, and hands its
 * record over to a drag.
 */
#include "ui/list/PageCell.h"

#include "core/GameManager.h"
#include "platform/display/BitmapData.h"

namespace {

constexpr Duration kHoldTime = 300ms;

}  // namespace

PageCell::PageCell() {
  on(Mouse::kDown, [this](const MouseEvent& event) {
    pressedAt_ = event.design;
    // Releasing or leaving the cell within this time cancels the hold. Without a type word no hold
    // begins.
    if (!dragType_.empty()) hold_ = after(kHoldTime, [this] { emit(START_DRAG_EVENT); });
  });
  on(Mouse::kUp, [this] { hold_.cancel(); });
  on(Mouse::kRollOut, [this] { hold_.cancel(); });
  on(Mouse::kClick, [this](const MouseEvent& event) {
    if (!Tap::shortOf(event.design.x - pressedAt_.x)) return;  // The grid turns its pages sideways.
    mouseClickFun();
    emit(kTapped);
  });
}

void PageCell::renderOnce() {
  // The flag is set before drawing, so a nested call does not draw twice.
  if (!std::exchange(isRender_, true)) render();
}

void PageCell::dragRecord(std::any record) {
  const auto picture = make<BitmapData>(static_cast<int>(width()), static_cast<int>(height()));
  picture->draw(this);
  setDragData(localTo(GameManager::gameBox), picture, dragType_, std::move(record));
}

// The neighbouring pages are on the display too, behind the mask.
bool PageCell::acceptsDrop() const {
  // With the page at 600 and the strip at -600 the sum is 0, the page in view; half a page or more
  // off refuses the drop.
  const Sprite* page = parent();
  if (!page || !page->parent() || std::abs(page->x() + page->parent()->x()) >= page->width() / 2) return false;
  return RUIComponent::acceptsDrop();
}
