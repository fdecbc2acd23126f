#include "ui/talk/NpcTalkBox.h"

#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"

namespace {

constexpr std::string_view kPlayerName = "#sovra_name#";
constexpr uint32_t kTextColor = 0xFFF1D4;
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

NpcTalkBox::NpcTalkBox() : RSprite(true) {
  addImage({}, "assets/images/ui/mainLine/mainLine_talkBg_bmp.png");
  name_ = addLabel({20, 5}, {}, {.color = kTextColor});
  body_ = addLabel({30, 40}, {}, {.color = kTextColor, .size = 22, .width = 400, .wrap = true});
  body_->setAutoSize(AutoSize::None);
  body_->setHeight(100);
}

void NpcTalkBox::update(const std::string& name, const std::string& line) {
  constexpr int kNameMiddle = 90;
  name_->setText(name);
  name_->setX(kNameMiddle - name_->width() / 2);
  typed_.clear();
  untyped_ = typingSteps(line, UserDataManager::getInstance().name);
  typing_ = every(kTypingStep, [this] { type(1); });
  type(1);
}

void NpcTalkBox::allShowTxt() { type(untyped_.size()); }

void NpcTalkBox::type(size_t count) {
  for (; count > 0 && !untyped_.empty(); --count, untyped_.pop_front()) typed_ += untyped_.front();
  body_->setHtml(typed_);
  if (untyped_.empty()) typing_.cancel();
}
