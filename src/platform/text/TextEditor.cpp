/*
 * Turns keys, typed or pasted text and pointer positions into edits of one field's text. Anchor
 * and caret are UTF-16 indexes into that text, and the selection lies between them in either
 * order. Edits meet in replaceSelection(), which sets the field's text and then places the caret;
 * caret moves end in revealCaret(), which scrolls and restarts the blinking. Unfinished
 * input-method text is only shown at the caret and never stored in the field.
 */
#include "platform/text/TextEditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

namespace {

constexpr Duration kBlinkPeriod = 500ms;
constexpr double kCaretWidth = 1.5;
constexpr double kFarRight = 1e6;
constexpr QColor kSelectionColor(70, 130, 220, 110);

// The last range that matches decides, and each "^" switches between allowing and excluding. With
// "A-Z^Q", B is allowed by the first range; Q is allowed there too, then excluded by the second. A
// pattern that is empty or begins with "^" starts from everything allowed. A backslash makes the
// next character literal, and so is a "-" at the end.
bool isAllowed(char32_t character, std::u32string_view pattern) {
  bool allowed = pattern.empty() || pattern.front() == U'^';
  bool allowing = true;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == U'^') {
      allowing = !allowing;
      continue;
    }
    if (pattern[i] == U'\\' && i + 1 < pattern.size()) ++i;
    const char32_t low = pattern[i];
    if (i + 2 < pattern.size() && pattern[i + 1] == U'-') i += 2;
    if (character >= low && character <= pattern[i]) allowed = allowing;
  }
  return allowed;
}

}  // namespace

QString TextEditor::text() const { return QString::fromStdString(field_.text_); }

QString TextEditor::selection() const { return text().mid(std::min(anchor_, caret_), std::abs(caret_ - anchor_)); }

std::string TextEditor::shownText() const {
  return composing_.isEmpty() ? field_.text_ : text().insert(caret_, composing_).toStdString();
}

// Steps over a whole grapheme, so a surrogate pair or a letter with its combining marks is never
// split. At either end of the text the caret stays where it is.
int TextEditor::neighbour(int direction) const {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text());
  finder.setPosition(caret_);
  const auto next = direction < 0 ? finder.toPreviousBoundary() : finder.toNextBoundary();
  return next < 0 ? caret_ : static_cast<int>(next);
}

void TextEditor::keyPressed(const KeyEvent& event) {
  if (event.control) return runShortcut(event.key);
  const Rect caret = field_.layout().caretBounds(caret_);
  const auto moveTo = [&](int index) { select(event.shift ? anchor_ : index, index); };
  // Without Shift, an arrow key first collapses a selection to its edge on that side and goes no
  // further.
  const bool collapses = anchor_ != caret_ && !event.shift;
  switch (event.key) {
    case Key::Left: return moveTo(collapses ? std::min(anchor_, caret_) : neighbour(-1));
    case Key::Right: return moveTo(collapses ? std::max(anchor_, caret_) : neighbour(1));
    // Up and Down aim half a caret height beyond the caret's box and let the layout find the
    // nearest index there.
    case Key::Up: return placeCaret({caret.x, caret.y - caret.height / 2}, event.shift);
    case Key::Down: return placeCaret({caret.x, caret.bottom() + caret.height / 2}, event.shift);
    case Key::Home: return placeCaret({0, caret.center().y}, event.shift);
    case Key::End: return placeCaret({kFarRight, caret.center().y}, event.shift);
    case Key::Enter: return enter("\n");
    case Key::Backspace:
    case Key::Delete:
      // With nothing selected, the neighbouring grapheme is selected first and then removed. At
      // the end of the text the selection stays empty and replaceSelection() does nothing.
      if (anchor_ == caret_) anchor_ = neighbour(event.key == Key::Delete ? 1 : -1);
      return replaceSelection({});
    default: return;
  }
}

void TextEditor::runShortcut(Key key) {
  const auto letter = static_cast<int>(key);
  if (letter == 'A') select(0, static_cast<int>(text().size()));
  if (letter == 'V') enter(QGuiApplication::clipboard()->text().toStdString());
  // A password is not copied or cut.
  if ((letter == 'C' || letter == 'X') && anchor_ != caret_ && !field_.password_) {
    QGuiApplication::clipboard()->setText(selection());
    if (letter == 'X') replaceSelection({});
  }
}

void TextEditor::enter(const std::string& entered) {
  // Finished text takes the place of the unfinished text, which must be gone before the insertion.
  compose({});
  const std::u32string pattern = toCodePoints(field_.restrict_);
  // The selection is about to be replaced, so it does not count towards the limit. With 8 units of
  // text, 3 of them selected, and a limit of 10, there is room for 5. Units are UTF-16, so an
  // emoji outside the basic plane takes two.
  const auto kept = text().size() - selection().size();
  QString accepted;
  TextField::Refusal refusal;
  for (const char32_t character : toCodePoints(entered)) {
    const bool printable = character >= U' ' && character != 0x7F;
    // Control characters are skipped without a refusal; a pasted "\r\n" thus leaves just its "\n",
    // and that only in a multiline field.
    if (character == U'\n' ? !field_.multiline_ : !printable) continue;
    const QString piece = QString::fromUcs4(&character, 1);
    if (!isAllowed(character, pattern)) {
      // Told, not dropped without a word: a chat line lost its "<" and "{}" and the player never learnt why.
      const std::string shown = piece.toStdString();
      if (refusal.excluded.find(shown) == std::string::npos) refusal.excluded += shown;
      continue;
    }
    if (field_.maxChars_ > 0 && kept + accepted.size() + piece.size() > field_.maxChars_) {
      refusal.tooLong = true;
      break;
    }
    accepted += piece;
  }
  if (!accepted.isEmpty()) replaceSelection(accepted);
  if (!refusal.excluded.empty() || refusal.tooLong) field_.emit(TextField::kRefused, refusal);
}

void TextEditor::compose(const std::string& unfinished) {
  if (composing_.isEmpty() && unfinished.empty()) return;
  composing_ = QString::fromStdString(unfinished);
  field_.relayout();
  revealCaret();
}

void TextEditor::replaceSelection(const QString& insert) {
  if (anchor_ == caret_ && insert.isEmpty()) return;
  // Both ends are worked out before setText(), which moves anchor and caret to the end of the new
  // text. The select() after it puts the caret behind the insertion.
  const int start = std::min(anchor_, caret_);
  const int end = start + static_cast<int>(insert.size());
  field_.setText(text().replace(start, std::abs(caret_ - anchor_), insert).toStdString());
  select(end, end);
  field_.emit(Events::kChange);
}

void TextEditor::placeCaret(Point inText, bool extendSelection) {
  const int index = field_.layout().indexAt(inText);
  select(extendSelection ? anchor_ : index, index);
}

void TextEditor::select(int anchor, int caret) {
  const int length = static_cast<int>(text().size());
  anchor_ = std::clamp(anchor, 0, length);
  caret_ = std::clamp(caret, 0, length);
  revealCaret();
}

void TextEditor::focusChanged() {
  compose({});
  revealCaret();
}

void TextEditor::revealCaret() {
  field_.contentChanged();
  caretLit_ = field_.hasFocus();
  if (!caretLit_) {
    scroll_ = {};
    return blink_.cancel();
  }
  const Rect caret = field_.layout().caretBounds(shownCaret());
  const Rect room = field_.contentBounds().inflated(-TextField::kGutter);
  const Size all = field_.layout().size();
  // Scrolls no further than needed. In a room 100 wide with text 300 wide, a caret at 150 moves
  // the scroll from 0 to 50; going back to 30 then moves it to 30. Text narrower than the room
  // gives a negative limit, and 0 wins.
  scroll_.x = std::max({std::min({scroll_.x, caret.x, all.width - room.width}), caret.x - room.width, 0.0});
  // If the line is higher than the room, its top is what stays in view.
  scroll_.y = std::max(std::min(std::max(scroll_.y, caret.bottom() - room.height), caret.y), 0.0);
  blink_ = field_.every(kBlinkPeriod, [this] {
    caretLit_ = !caretLit_ && field_.hasFocus();
    field_.contentChanged();
  });
}

void TextEditor::paintMarks(QPainter& painter) const {
  if (!field_.hasFocus()) return;
  const TextLayout& layout = field_.layout();
  const QColor ink = QColor::fromRgb(field_.format_.color);
  // The selection is hidden during composition, because its indexes do not count the unfinished
  // text that the layout contains.
  for (int i = std::min(anchor_, caret_); i < std::max(anchor_, caret_) && composing_.isEmpty(); ++i) {
    const Rect box = layout.charBounds(i);
    painter.fillRect(QRectF(box.x, box.y, box.width, box.height), kSelectionColor);
  }
  // Underlines the unfinished text; without any, both bounds are equal.
  for (int i = caret_; i < shownCaret(); ++i) {
    const Rect box = layout.charBounds(i);
    painter.fillRect(QRectF(box.x, box.bottom() - 1, box.width, 1), ink);
  }
  const Rect caret = layout.caretBounds(shownCaret());
  if (caretLit_) painter.fillRect(QRectF(caret.x, caret.y, kCaretWidth, caret.height), ink);
}
