// The content of a long PScroll: of its items, only those in or near the window are on the display.
#pragma once

#include "ui/base/RUIComponent.h"

class PScrollContainer : public RUIComponent {
 public:
  // `margin` is how far outside the window an item stays on the display.
  PScrollContainer(double showWidth, double showHeight, double margin = 200);
  void dispose() override;

  // The container owns its items. A new one shows after the next `render`.
  template <class T>
  Ref<T> addItem(Ref<T> item, Point position) {
    item->setPosition(position);
    addItem(item);
    return item;
  }
  void addItem(Ref<DisplayObject> item);
  void addList(const std::vector<Ref<DisplayObject>>& items);
  // Does not dispose the item.
  void remove(Arg<DisplayObject> item);
  void discardItems();
  const std::vector<Ref<DisplayObject>>& items() const { return items_; }

  void render();
  // Measures the items.
  void creatWidthHeight();
  // Brings the display up to date after the container has moved.
  void cull();
  void setShowWidthHeight(double width, double height);

  double width() const override { return size_.width; }
  double height() const override { return size_.height; }

 private:
  Size window_;
  const double margin_;
  Size size_;
  std::vector<Ref<DisplayObject>> items_;
};
