// A check box, or with `isOff` cleared one button of a radio group. The subclasses supply its pictures.
#pragma once

#include "platform/display/InputEvents.h"
#include "ui/base/RUIComponent.h"
#include "ui/button/StateImages.h"

class RCheckBox : public RUIComponent {
 public:
  // After each toggle by a tap.
  static constexpr EventType<> CHANGE_EVENT{"checkBox_change_event"};

  RCheckBox(double x, double y);

  bool selected() const { return selected_; }
  // Raises no event.
  void setSelected(bool selected);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // A second object, such as the label, whose taps toggle the box. It must take input.
  DisplayObject* clickObject() const { return clickObject_.get(); }
  void setClickObject(Arg<DisplayObject> object);

  bool isOff = true;     // A tap may clear the box.
  int moveClickNum = 0;  // A click that has travelled so far is dropped.

 protected:
  StateImages& face() { return *face_; }

 private:
  void click(const MouseEvent& event);

  Ref<StateImages> face_;
  Weak<DisplayObject> clickObject_;
  UniqueHandle objectPress_;
  UniqueHandle objectClick_;
  Point pressedAt_;
  bool selected_ = false;
  bool enabled_ = true;
};
