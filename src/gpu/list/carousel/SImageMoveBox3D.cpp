/*
 * Spreads one item per record evenly round an ellipse and turns them all together to bring the
 * selected one to the front. A selection comes in as the item's own event, whether a tap,
 * `setSelectIndex` or `validatePos` caused it. Its handler lets the former item go and starts a
 * turn, which `turnBy` carries out frame by frame.
 */
#include "gpu/list/carousel/SImageMoveBox3D.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFront = kPi / 2;
constexpr double kRearScale = 0.7;
constexpr double kSharePerFrame = 0.25;  // Of the angle that remains.
constexpr double kCloseEnough = 0.001;

// Half a turn goes forwards.
double shortestTurn(double angle) {
  // `remainder` brings the difference into -pi to pi, however often the item has gone round: angle
  // 0 gives pi / 2, angle pi gives -pi / 2.
  const double turn = std::remainder(kFront - angle, 2 * kPi);
  return turn <= -kPi ? turn + 2 * kPi : turn;
}

}  // namespace

SImageMoveBox3D::SImageMoveBox3D(ItemClass<Item> itemClass, int rx, int ry, std::function<void(int)> onSelected)
    : itemClass_(std::move(itemClass)), rx_(rx), ry_(ry), onSelected_(std::move(onSelected)) {}

void SImageMoveBox3D::dispose() {
  setDataList({});
  Sprite::dispose();
}

void SImageMoveBox3D::setDataList(RecordList records) {
  // A turn still running would carry the new items off their starting places.
  turn_.cancel();
  items_.clear();
  current_.reset();
  discardChildren();
  records_ = std::move(records);
  for (int i = 0; i < std::ssize(records_); ++i) {
    const Ref<Item> item = itemClass_();
    item->angle = kFront + i * 2 * kPi / records_.size();
    item->index = i;
    item->setData(records_[i]);
    listen(item, Item::ITEM_CHANGE, [this, &chosen = *item] { onItemSelected(chosen); });
    items_.push_back(addChild(item));
  }
  turnBy(0);
}

void SImageMoveBox3D::setSelectIndex(int index) {
  askedIndex_ = index;
  if (index >= 0 && index < std::ssize(items_)) items_[index]->setSelected(true);
}

void SImageMoveBox3D::onItemSelected(Item& item) {
  // Letting go raises no ITEM_CHANGE, so this does not call itself again.
  if (current_ && current_ != &item) current_->setSelected(false);
  current_ = &item;
  turn_ = onFrame([this, remaining = shortestTurn(item.angle)]() mutable {
    // A turn of 1.0 goes by 0.25, then by 0.1875, and so slows down towards the front.
    const double step = remaining * kSharePerFrame;
    remaining -= step;
    const bool arrived = std::abs(remaining) <= kCloseEnough;
    turnBy(arrived ? kCloseEnough : step);
    if (arrived) turn_.cancel();
  });
  if (onSelected_) onSelected_(item.index);
}

void SImageMoveBox3D::validatePos() {
  if (items_.empty()) return;
  (*std::ranges::max_element(items_, {}, [](const auto& item) { return item->alpha(); }))->setSelected(true);
}

void SImageMoveBox3D::turnBy(double radians) {
  for (const auto& item : items_) {
    item->angle += radians;
    // The sine is 1 in front and -1 at the rear, which gives sizes from 1 down to 0.7, and 0.85 at
    // the sides.
    const double size = std::lerp(kRearScale, 1.0, (std::sin(item->angle) + 1) / 2);
    item->setPosition(std::cos(item->angle) * rx_, std::sin(item->angle) * ry_);
    item->setScale(size);
    item->setAlpha(size);
  }
  // Alpha equals the size and so serves as depth: the rear items are drawn first, the front one
  // over them.
  sortChildren([](const DisplayObject& a, const DisplayObject& b) { return a.alpha() < b.alpha(); });
}
