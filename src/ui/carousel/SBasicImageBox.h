// Base of the items of an SImageMoveBox. An item draws itself around its own origin.
#pragma once

#include "ui/base/RUIComponent.h"

class SBasicImageBox : public RUIComponent {
 public:
  bool selected() const { return selected_; }
  // Its position in the carousel's list.
  int index() const { return index_; }

 protected:
  virtual void showSelected() {}

 private:
  friend class SImageMoveBox;

  bool selected_ = false;
  int index_ = 0;
  double angle_ = 0;  // In radians; a quarter turn is the front.
};
