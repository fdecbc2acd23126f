/*
 * Translates Qt's pointer, wheel, key and input-method events into stage calls. Text arrives by
 * two roads: printable keys through `keyPressed`, and committed strings from the input method.
 * `followFocus`, run before each draw, tells the input method about a new field or caret, and
 * `answer` replies when Qt then asks for the details.
 */
#include "platform/window/WindowInput.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/render/QtGeometry.h"
#include "platform/text/TextField.h"

namespace {

// Qt counts 120 for one usual wheel step, so a delta of -240 becomes -2 notches.
constexpr double kAnglePerNotch = 120;

constexpr std::pair<int, Key> kKeys[] = {
    {Qt::Key_Backspace, Key::Backspace}, {Qt::Key_Tab, Key::Tab},     {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},         {Qt::Key_Space, Key::Space}, {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},           {Qt::Key_Left, Key::Left},   {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},         {Qt::Key_Down, Key::Down},   {Qt::Key_Delete, Key::Delete},
    {Qt::Key_Escape, Key::Back},         {Qt::Key_Back, Key::Back},
};

Key keyOf(const QKeyEvent& event) {
  const int code = event.key();
  // Qt's codes for these letters and digits are their ASCII codes, and the cast relies on `Key`
  // using the same values.
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return static_cast<Key>(code);
  const auto found = std::ranges::find(kKeys, code, &std::pair<int, Key>::first);
  return found == std::end(kKeys) ? Key::None : found->second;
}

// A focused field that cannot be edited counts as no field, so it brings up no keyboard.
TextField* editedField() {
  TextField* const field = Stage::get().focus();
  return field && field->editable() ? field : nullptr;
}

}  // namespace

bool WindowInput::handle(QEvent& event) {
  Stage& stage = Stage::get();
  const auto place = [&] {
    const QPointF position = static_cast<QSinglePointEvent&>(event).position();
    // `view_` leads from stage to window, so positions take its inverse: with a scale of 2 and a
    // left margin of 100, (300, 80) becomes (100, 40).
    return view_.inverted().map(Point(position.x(), position.y()));
  };
  const auto isPrimary = [&] { return static_cast<QMouseEvent&>(event).button() == Qt::LeftButton; };
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      // Other buttons are consumed without effect.
      if (!isPrimary()) return true;
      // Text still being composed is committed before the press, which may move the focus to
      // another field.
      QGuiApplication::inputMethod()->commit();
      stage.pointerPressed(place());
      return true;
    case QEvent::MouseButtonRelease:
      if (isPrimary()) stage.pointerReleased(place());
      return true;
    case QEvent::MouseMove: stage.pointerMoved(place()); return true;
    case QEvent::Wheel:
      stage.wheelTurned(place(), static_cast<QWheelEvent&>(event).angleDelta().y() / kAnglePerNotch);
      return true;
    case QEvent::KeyPress: keyPressed(static_cast<QKeyEvent&>(event)); return true;
    case QEvent::KeyRelease: {
      const auto& release = static_cast<QKeyEvent&>(event);
      // A held key repeats its release too; those repeats are dropped, so the stage hears of one
      // release.
      if (keyOf(release) != Key::None && !release.isAutoRepeat()) stage.keyReleased(keyOf(release));
      return true;
    }
    case QEvent::InputMethod: {
      const auto& input = static_cast<QInputMethodEvent&>(event);
      // One event can carry both finished text and a new composition, and the finished text comes
      // first. An empty composition is passed on as well, since it means that composing has ended.
      if (!input.commitString().isEmpty()) stage.textEntered(input.commitString().toStdString());
      stage.textComposed(input.preeditString().toStdString());
      return true;
    }
    case QEvent::InputMethodQuery: answer(static_cast<QInputMethodQueryEvent&>(event)); return true;
    default: return false;
  }
}

void WindowInput::followFocus() {
  QInputMethod& method = *QGuiApplication::inputMethod();
  TextField* const field = editedField();
  const bool editing = field != nullptr;
  // `field_` is weak and turns null when its field is destroyed. The pointers then match, and only
  // `wasEditing_` shows that editing has stopped.
  if (field != field_.get() || editing != wasEditing_) {
    field_ = field;
    wasEditing_ = editing;
    method.reset();
    method.update(Qt::ImQueryAll);
    method.setVisible(editing);
  }
  if (const QRect now = caret(); std::exchange(lastCaret_, now) != now) method.update(Qt::ImCursorRectangle);
}

void WindowInput::keyPressed(const QKeyEvent& event) {
  const Key key = keyOf(event);
  if (key == Key::Back && event.isAutoRepeat()) return;
  const bool control = event.modifiers().testFlag(Qt::ControlModifier);
  if (key != Key::None) Stage::get().keyPressed(key, event.modifiers().testFlag(Qt::ShiftModifier), control);
  const QString text = event.text();
  // Backspace or Enter may carry a control character as text; they count as keys only. With
  // Control held, a letter is a shortcut and enters nothing.
  if (!control && !text.isEmpty() && text[0].category() != QChar::Other_Control) {
    Stage::get().textEntered(text.toStdString());
  }
}

void WindowInput::answer(QInputMethodQueryEvent& query) const {
  const TextField* const field = editedField();
  const Qt::InputMethodHints secret = Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
  query.setValue(Qt::ImEnabled, field != nullptr);
  query.setValue(Qt::ImHints, field && field->isPassword() ? secret.toInt() : 0);
  query.setValue(Qt::ImCursorRectangle, caret());
  query.accept();
}

QRect WindowInput::caret() const {
  const TextField* const field = editedField();
  // From the field to the stage, then to the window's units. Without an edited field the rectangle
  // is empty.
  return field ? toQRect(field->globalMatrix().then(view_).map(field->caretBounds())) : QRect();
}
