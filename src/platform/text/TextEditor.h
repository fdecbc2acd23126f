// The caret, selection, clipboard and input-method state of an editable text field. Internal to the platform layer.
#pragma once

#include <QString>

#include "platform/base/Job.h"
#include "platform/display/InputEvents.h"

class QPainter;
class TextField;

class TextEditor {
 public:
  explicit TextEditor(TextField& field) : field_(field) {}

  void keyPressed(const KeyEvent& event);
  void enter(const std::string& text);
  void compose(const std::string& text);
  void placeCaret(Point inText, bool extendSelection);
  void select(int anchor, int caret);
  void focusChanged();
  void forgetComposition() { composing_.clear(); }

  // The field's text with the input method's unfinished text at the caret.
  std::string shownText() const;
  int shownCaret() const { return caret_ + static_cast<int>(composing_.size()); }
  // How far the text is shifted to keep the caret in the box.
  Point scroll() const { return scroll_; }
  void paintMarks(QPainter& painter) const;

 private:
  QString text() const;
  QString selection() const;
  int neighbour(int direction) const;
  void runShortcut(Key key);
  void replaceSelection(const QString& insert);
  void revealCaret();

  TextField& field_;
  int anchor_ = 0;
  int caret_ = 0;
  QString composing_;
  Point scroll_;
  bool caretLit_ = false;
  UniqueHandle blink_;
};
