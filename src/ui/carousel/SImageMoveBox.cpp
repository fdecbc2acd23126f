/*
 * Stands the items on an ellipse and turns the ring by dragging or by easing. The angles are the
 * state: turnBy() changes them and derives place, size, opacity and drawing order. A release ends
 * in setSelectIndex(), which calls the handler at once, while the ring is still easing to the
 * front.
 */
#include "ui/carousel/SImageMoveBox.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"

namespace {

using std::numbers::pi;

// The sine is 1 here, which gives an item its full size and opacity.
constexpr double kFront = pi / 2;
constexpr double kEaseShare = 0.2;
constexpr double kNearEnough = 0.01;

}  // namespace

SImageMoveBox::SImageMoveBox(double radiusX, double radiusY, std::function<void(int)> onSelected)
    : radius_(radiusX, radiusY), onSelected_(std::move(onSelected)) {
  on(Mouse::kDown, [this](const MouseEvent& event) { press(event); });
}

void SImageMoveBox::setItems(std::vector<Ref<SBasicImageBox>> items) {
  // A running ease or drag would go on to turn the new items.
  easing_.cancel();
  press_.end();
  disposeChildren();
  items_ = std::move(items);
  for (int i = 0; i < std::ssize(items_); ++i) {
    addChild(items_[i])->index_ = i;
    // Four items start at 90, 0, -90 and -180 degrees, the first in front.
    items_[i]->angle_ = kFront - i * 2 * pi / items_.size();
  }
  turnBy(0);
}

void SImageMoveBox::setSelectIndex(int index) {
  if (index < 0 || index >= std::ssize(items_)) return;
  for (const auto& item : items_) {
    item->selected_ = item->index_ == index;
    item->showSelected();
  }
  // The remainder picks the shorter way round: from -170 degrees the front is 260 ahead, so the
  // ring turns by -100.
  easing_ = onFrame([this, left = std::remainder(kFront - items_[index]->angle_, 2 * pi)]() mutable {
    // Each frame takes a fifth of what is left: 1, 0.8, 0.64 and so on, until 0.01 radians or less
    // remain.
    turnBy(left * kEaseShare);
    left *= 1 - kEaseShare;
    if (std::abs(left) <= kNearEnough) easing_.cancel();
  });
  if (onSelected_) onSelected_(index);
}

void SImageMoveBox::turnBy(double radians) {
  for (const auto& item : items_) {
    item->angle_ = std::remainder(item->angle_ + radians, 2 * pi);
    // 1 at the front, 0.5 at the sides and 0 at the back, where an item vanishes.
    const double nearness = (std::sin(item->angle_) + 1) / 2;
    item->setPosition(std::cos(item->angle_) * radius_.width, std::sin(item->angle_) * radius_.height);
    item->setAlpha(nearness);
    item->setScale(nearness);
  }
  // The nearest item comes last, so it is drawn on top, and the release of a drag finds it as the
  // last child.
  sortChildren([](const DisplayObject& a, const DisplayObject& b) { return a.alpha() < b.alpha(); });
}

void SImageMoveBox::press(const MouseEvent& event) {
  const auto isPressed = [&](const auto& item) { return item->contains(event.targetObject()); };
  const auto found = std::find_if(items_.begin(), items_.end(), isPressed);
  if (found == items_.end()) return;
  easing_.cancel();
  lastX_ = event.stage.x;
  const auto follow = [this] {
    const double x = Stage::get().pointer().x;
    // A drag across the ellipse's full width makes half a turn. Moving right lowers the angles,
    // which carries the front items along with the pointer.
    turnBy((std::exchange(lastX_, x) - x) / (2 * radius_.width) * pi);
  };
  press_.begin(*this, follow, [this, pressed = (*found)->index_, pressedAt = event.design] {
    // A tap selects the pressed item, a drag whichever item it left in front.
    const bool isTap = Tap::within(Stage::get().designPointer().x - pressedAt.x);
    setSelectIndex(isTap ? pressed : children().back().as<SBasicImageBox>()->index_);
  });
}
