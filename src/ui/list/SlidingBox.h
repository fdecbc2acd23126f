// The part of a sliding list's box that does not depend on its entry's type: selection, taps and holds.
#pragma once

#include "ui/base/RUIComponent.h"
#include "ui/scroll/Axis.h"

class SlidingBox : public RUIComponent {
 public:
  // Both bubble up to the list.
  static constexpr EventType<> BOX_SELECT{"box_select", true};
  static constexpr EventType<> kHeld{"box_held", true};

  SlidingBox();

  bool select() const { return select_; }
  // Selecting tells the list first, and then calls `showSelect`.
  void setSelect(bool select);
  // Whether a tap selects the box. Off until a box class switches it on.
  void setMouseClick(bool enabled);
  // Whether holding the box still starts a drag of it (`onStartDrag`). On until a box class switches it off.
  void setOpenDrag(bool enabled);

  int index = 0;  // The entry's position when the list built the box.

 protected:
  virtual void showSelect() {}
  // After a tap has selected the box, also when it was selected already.
  virtual void mouseClickFun() {}
  // After a hold: the place to call `setDragData`.
  virtual void onStartDrag() {}

 private:
  friend class SlidingList;

  bool hasTravelled() const;
  void listenAsTaken();

  Axis axis_ = Axis::horizontal();
  bool select_ = false;
  bool takesTaps_ = false;
  bool takesHolds_ = true;
  Point pressedAt_;
  UniqueHandle hold_;
  Handle listening_, ups_, rollOuts_, clicks_;
};
