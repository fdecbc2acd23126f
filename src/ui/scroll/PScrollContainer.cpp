/*
 * Measures the items' common extent and keeps on the display those that meet the window widened by
 * the margin. Adding an item only records it; `render` measures and then culls, while a change of
 * window size culls alone. The invisible fill gives the container a drawn area as large as its
 * content.
 */
#include "ui/scroll/PScrollContainer.h"

#include <algorithm>

PScrollContainer::PScrollContainer(double showWidth, double showHeight, double margin)
    : window_(showWidth, showHeight), margin_(margin) {}

void PScrollContainer::dispose() {
  discardItems();
  RUIComponent::dispose();
}

void PScrollContainer::addItem(Ref<DisplayObject> item) {
  // An item added twice is listed once, at the end.
  std::erase(items_, item);
  items_.push_back(std::move(item));
}

void PScrollContainer::addList(const std::vector<Ref<DisplayObject>>& items) {
  for (const auto& item : items) addItem(item);
}

void PScrollContainer::remove(Arg<DisplayObject> item) {
  if (std::erase(items_, item.get()) > 0) removeChild(item);
}

void PScrollContainer::discardItems() {
  for (const auto& item : std::exchange(items_, {})) item->discard();
  creatWidthHeight();
}

void PScrollContainer::render() {
  creatWidthHeight();
  cull();
}

void PScrollContainer::creatWidthHeight() {
  size_ = {};
  for (const auto& item : items_) {
    size_ = {std::max(size_.width, item->x() + item->width()), std::max(size_.height, item->y() + item->height())};
  }
  graphics().clear().fillRect({0, 0, size_.width, size_.height}, 0, 0);
}

void PScrollContainer::cull() {
  // The window in the container's own coordinates: at y = -300, a height of 400 and a margin of
  // 200 span 100 to 900.
  const Rect near = Rect(-x(), -y(), window_.width, window_.height).inflated(margin_);
  // A copy, so that the loop holds if `items_` changes while children come and go.
  for (const auto& item : std::vector(items_)) {
    const bool shown = item->x() <= near.right() && item->y() <= near.bottom() && item->x() + item->width() >= near.x &&
                       item->y() + item->height() >= near.y;
    if (!shown) removeChild(item);
    if (shown && !item->parent()) addChild(item);
  }
}

void PScrollContainer::setShowWidthHeight(double width, double height) {
  window_ = {width, height};
  cull();
}
