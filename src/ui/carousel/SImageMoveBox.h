// A carousel on an ellipse around its own origin: the front item is large and opaque, those behind small and faint.
#pragma once

#include "ui/carousel/SBasicImageBox.h"
#include "ui/scroll/PressTracker.h"

class SImageMoveBox : public RUIComponent {
 public:
  // `onSelected` gets the item's index at every selection, before the carousel turns.
  explicit SImageMoveBox(double radiusX = 300, double radiusY = 60, std::function<void(int)> onSelected = {});

  // Replaces the items. The first stands at the front, the next ones to its right.
  void setItems(std::vector<Ref<SBasicImageBox>> items);
  const std::vector<Ref<SBasicImageBox>>& items() const { return items_; }
  // Turns that item to the front; an index that none has changes nothing.
  void setSelectIndex(int index);

 private:
  void turnBy(double radians);
  void press(const MouseEvent& event);

  const Size radius_;
  const std::function<void(int)> onSelected_;
  std::vector<Ref<SBasicImageBox>> items_;
  double lastX_ = 0;
  PressTracker press_;
  UniqueHandle easing_;
};
