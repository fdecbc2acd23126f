#include "ui/text/PInputText.h"

#include "core/FontManager.h"
#include "core/rtools/Format.h"
#include "platform/display/InputEvents.h"

PInputText::PInputText(double x, double y, uint32_t color, double size, bool bold)
    : TextField({.size = size, .color = color, .bold = bold}) {
  setPosition(x, y);
  setEditable(true);
  FontManager::setTextField(*this);
  on(Events::kChange, [this] { cut(); });
  on(Keyboard::kFocusOut, [this] { checkLength(); });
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
  // A text that was given too long refuses more, rather than losing what the player did not type.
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
