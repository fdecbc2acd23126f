// The base of the items of an SImageMoveBox3D. A tap selects it; a tap on the selected item is a click.
#pragma once

#include "gpu/list/Records.h"
#include "platform/display/Sprite.h"

class SBasicImageBox3D : public Sprite, public RecordHolder3D {
 public:
  static constexpr DataEventType<AnyRecord> ITEM_CLICK{"item_click", true};
  static constexpr DataEventType<int> ITEM_CHANGE{"item_change", true};  // With the item's index.

  SBasicImageBox3D() { takeTapsOn(*this); }

  bool selected() const { return selected_; }
  // Selecting raises ITEM_CHANGE, and so turns the carousel.
  void setSelected(bool selected);

  double angle = 0;  // Its place on the ellipse, in radians.
  int index = 0;     // Of its record.

 protected:
  // From now on only this part of the item takes taps.
  void takeTapsOn(DisplayObject& part);
  virtual void onDown() {}
  virtual void onUp() {}
  virtual void onClick() {}
  // After the item was selected or let go.
  virtual void onSelectedChanged() {}
  void dispatchSelectedEvent() { emit(ITEM_CHANGE, index); }
  void dispatchClickEvent() { emit(ITEM_CLICK, data()); }

 private:
  bool selected_ = false;
  double lastX_ = 0;
  double lastStep_ = 0;
  UniqueHandle began_;
  UniqueHandle moved_;
  UniqueHandle ended_;
};
