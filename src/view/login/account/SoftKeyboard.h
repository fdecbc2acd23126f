// Keeps a form clear of the on-screen keyboard.
#pragma once

#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

// Slides the form to `raisedY` while the keyboard is up, and back to where it is now, until the form is disposed.
inline void dodgeSoftKeyboard(DisplayObject& form, double raisedY) {
  const auto slideTo = [&form](double y) { return [&form, y] { form.tween(form, 0.5s, {.y = y}); }; };
  form.listen(Stage::get(), Stage::kSoftKeyboardShown, slideTo(raisedY));
  form.listen(Stage::get(), Stage::kSoftKeyboardHidden, slideTo(form.y()));
}
