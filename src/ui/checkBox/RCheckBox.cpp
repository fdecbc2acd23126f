/*
 * Toggles the box on a click that ends near its press. The box and its optional second object
 * share one press point and one click path, which alone raises the change event.
 */
#include "ui/checkBox/RCheckBox.h"

#include "ui/button/RButton.h"

RCheckBox::RCheckBox(double x, double y) : face_(add<StateImages>()) {
  setPosition(x, y);
  on(Mouse::kDown, [this](const MouseEvent& event) { pressedAt_ = event.stage; });
  on(Mouse::kClick, [this](const MouseEvent& event) { click(event); });
}

void RCheckBox::setSelected(bool selected) {
  selected_ = selected;
  face_->render(selected ? StateImages::GOTO_OVER : StateImages::GOTO_OUT);
  if (!enabled_) return;
  // The chosen button of a radio group is chosen already: a tap would change nothing.
  const bool takesTaps = !selected || isOff;
  setMouseEvent(takesTaps, InputOff::kChosen);
  if (clickObject_) clickObject_->setMouseEnabled(takesTaps, InputOff::kChosen);
}

void RCheckBox::setEnabled(bool enabled) {
  enabled_ = enabled;
  setMouseEvent(enabled, InputOff::kGreyed);
  if (enabled) {
    // Goes through setSelected to bring back the plain face and the tap state, which it does not
    // touch while disabled.
    setSelected(selected_);
  } else {
    face_->render(StateImages::GOTO_DISABLE);
  }
}

void RCheckBox::setClickObject(Arg<DisplayObject> object) {
  clickObject_ = object.get();
  // Cancelled before the null test, so a null object still detaches the old one.
  objectPress_.cancel();
  objectClick_.cancel();
  if (!object) return;
  objectPress_ = listen(object, Mouse::kDown, [this](const MouseEvent& event) { pressedAt_ = event.stage; });
  objectClick_ = listen(object, Mouse::kClick, [this](const MouseEvent& event) { click(event); });
}

void RCheckBox::click(const MouseEvent& event) {
  // setEnabled leaves the second object's input on, so a disabled box must be tested for here.
  if (!enabled_ || !isWithinTravel(pressedAt_, event.stage, moveClickNum) || (selected_ && !isOff)) return;
  setSelected(!selected_);
  emit(CHANGE_EVENT);
}
