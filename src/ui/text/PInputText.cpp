#include "ui/text/PInputText.h"

#include "core/FontManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "platform/data/Strings.h"
#include "platform/display/InputEvents.h"
#include "ui/message/SFloatTextEff.h"

namespace {

constexpr uint32_t kExcludedText = 1300, kLimitText = 1301, kUnitsLimitText = 1302;
// What is refused while the player types on is said once he pauses, in one line: one for each key was a shower.
constexpr auto kTellPause = 300ms;

// The characters between blanks, so that each reads apart: "< > { }".
std::string spaced(const std::string& characters) {
  std::string shown;
  for (const std::string& character : split(characters, "")) shown += (shown.empty() ? "" : " ") + character;
  return shown;
}

}  // namespace

PInputText::PInputText(double x, double y, uint32_t color, double size, bool bold)
    : TextField({.size = size, .color = color, .bold = bold}) {
  setPosition(x, y);
  setEditable(true);
  FontManager::setTextField(*this);
  on(Events::kChange, [this] { cut(); });
  on(Keyboard::kFocusOut, [this] { checkLength(); });
  on(kRefused, [this](DataEvent<Refusal>& event) {
    if (!event.data.excluded.empty()) tellExcluded(event.data.excluded);
    if (event.data.tooLong) tellLimit(Lan::t(kLimitText, maxChars()));
  });
}

void PInputText::tellExcluded(const std::string& characters) {
  for (const std::string& character : split(characters, "")) {
    if (excluded_.find(character) == std::string::npos) excluded_ += character;
  }
  tellSoon();
}

void PInputText::tellLimit(std::string line) {
  limitLine_ = std::move(line);
  tellSoon();
}

void PInputText::tellSoon() {
  telling_ = after(kTellPause, [this] {
    if (!excluded_.empty()) {
      SFloatTextEff::getInstance().addNormalFloat(Lan::t(kExcludedText, escapeHtml(spaced(excluded_))));
    }
    if (!limitLine_.empty()) SFloatTextEff::getInstance().addNormalFloat(limitLine_);
    excluded_.clear();
    limitLine_.clear();
  });
}

void PInputText::dispose() {
  onTooLong_ = nullptr;
  TextField::dispose();
  TextField::setText({});
  removeFromParent();
}

void PInputText::setMaxLength(int maxLength, bool autoCut, Action onTooLong, bool isChinese) {
  maxUnits_ = isChinese ? maxLength * 2 : maxLength;
  autoCut_ = autoCut;
  onTooLong_ = std::move(onTooLong);
  countsWide_ = isChinese;
}

void PInputText::setText(std::string text) {
  accepted_ = text;
  TextField::setText(std::move(text));
  emit(Events::kChange);
  checkLength();
}

void PInputText::setWH(double width, double height, bool wordWrap) {
  setSize(width, height);
  setMultiline(wordWrap);
  setWordWrap(wordWrap);
}

int PInputText::num() const { return countsWide_ ? (RTools::getStringLength(text()) + 1) / 2 : utf16Length(text()); }

void PInputText::cut() {
  const int length = RTools::getStringLength(text());
  const int before = RTools::getStringLength(accepted_);
  if (!autoCut_ || length <= maxUnits_ || length <= before) {
    accepted_ = text();
    return;
  }
  // A text that was given too long refuses more, rather than losing what the player did not type. Either way the
  // player learns the limit: a hero's name stopped at its length without a word.
  tellLimit(Lan::t(kUnitsLimitText, maxUnits_));
  if (before >= maxUnits_) return TextField::setText(accepted_);
  std::string kept;
  int units = 0;
  for (const std::string& character : split(text(), "")) {
    units += RTools::getStringLength(character);
    if (units > maxUnits_) break;
    kept += character;
  }
  accepted_ = kept;
  TextField::setText(std::move(kept));
}

void PInputText::checkLength() {
  if (RTools::getStringLength(text()) <= maxUnits_) return;
  if (const Action handler = onTooLong_) handler();
}
