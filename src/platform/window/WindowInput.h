// Turns a window's pointer, key and input-method events into calls on the stage.
#pragma once

#include <QRect>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

class QEvent;
class QInputMethodQueryEvent;
class QKeyEvent;
class TextField;

class WindowInput {
 public:
  // From the stage to the window's own units.
  void setView(const Matrix& view) { view_ = view; }
  // Returns whether the event was input.
  bool handle(QEvent& event);
  // Tells the input method when the focus or the caret has moved.
  void followFocus();

 private:
  void keyPressed(const QKeyEvent& event);
  void answer(QInputMethodQueryEvent& query) const;
  QRect caret() const;

  Matrix view_;
  Weak<TextField> field_;
  bool wasEditing_ = false;
  QRect lastCaret_;
};
