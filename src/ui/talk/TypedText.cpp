#include "ui/talk/TypedText.h"

#include <utility>

#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "ui/text/RTextField.h"

namespace {

constexpr std::string_view kPlayerName = "#sovra_name#";
constexpr auto kTypingStep = 40ms;
constexpr size_t kLongestEntity = 10;

std::string coloredGroup(std::string_view inner, const std::string& playerName) {
  const auto parts = split(inner, "|");
  return RTools::_textAddColor(replaceAll(parts[0], kPlayerName, escapeHtml(playerName)),
                               parts.size() > 1 ? parts[1] : "");
}

// The bytes of the character or entity at the start of the text.
size_t glyphLength(std::string_view text) {
  const size_t end = text.substr(0, kLongestEntity).find_first_of("; <");
  if (text[0] == '&' && end != text.npos && text[end] == ';') return end + 1;
  size_t length = 1;
  while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
  return length;
}

// What each step of typing adds. A tag goes with what follows it, so that no half of one ever shows.
std::deque<std::string> typingSteps(std::string_view line, const std::string& playerName) {
  std::deque<std::string> steps;
  std::string tags;
  const auto addStep = [&](std::string_view html) { steps.push_back(std::exchange(tags, {}).append(html)); };
  while (!line.empty()) {
    size_t length = 0;
    if (line.starts_with(kPlayerName)) {
      length = kPlayerName.size();
      for (const std::string& character : split(playerName, "")) addStep(escapeHtml(character));
    } else if (line[0] == '{' && contains(line, "}")) {
      length = line.find('}') + 1;
      addStep(coloredGroup(line.substr(1, length - 2), playerName));
    } else if (line[0] == '<' && contains(line, ">")) {
      length = line.find('>') + 1;
      tags += line.substr(0, length);
    } else {
      length = glyphLength(line);
      addStep(line.substr(0, length));
    }
    line.remove_prefix(length);
  }
  return steps;
}

}  // namespace

TypedText::TypedText(double width) : TextField(RTextField::getFormat(kSize)) {
  setColor(kColor);
  setWordWrap(true);
  setSize(width, kHeight);
  setShrinkHeight(kHeight);
  setMouseEnabled(false);
  listen(Stage::get(), Stage::kPointerPressed, [this] { pressedWhileTyping_ = typing_.active(); });
}

void TypedText::start(const std::string& line) {
  typed_.clear();
  pressedWhileTyping_ = false;
  untyped_ = typingSteps(line, UserDataManager::getInstance().name);
  // The line is typed at the size at which the whole of it keeps within the box: set smaller only as its letters
  // came, it would shrink while it is written.
  std::string whole;
  for (const std::string& step : untyped_) whole += step;
  setFontSize(kSize);
  setHtml(whole);
  setFontSize(smallestSize());
  typing_ = every(kTypingStep, [this] { type(1); });
  type(1);
}

void TypedText::finish() {
  typing_.cancel();
  pressedWhileTyping_ = false;
  type(untyped_.size());
}

void TypedText::type(size_t count) {
  for (; count > 0 && !untyped_.empty(); --count, untyped_.pop_front()) typed_ += untyped_.front();
  setHtml(typed_);
  // Written out: the line is whole from its last letter on.
  if (untyped_.empty()) typing_.cancel();
}
