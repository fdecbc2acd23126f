/*
 * Remembers the number shown, so that an update with an equal one costs no new row.
 */
#include "ui/digits/CBmpNumEasy.h"

#include <limits>

#include "platform/data/Numbers.h"

namespace {

constexpr int kLayerStyle = 5;  // Counts the layers of an inner art.

}  // namespace

CBmpNumEasy::CBmpNumEasy(double number, int style, bool isPercentage, bool isSign)
    : CBmpNumLoad("", style), number_(number), isPercentage_(isPercentage), isSign_(isSign) {
  // The base starts with an empty text, as the number and flags it needs are set only after it.
  showNumber();
}

void CBmpNumEasy::update(double number) {
  if (number == number_) return;
  number_ = number;
  showNumber();
}

void CBmpNumEasy::update(const std::string& text) {
  // NaN equals nothing, not even itself, so a text without a number is drawn every time.
  const double number = parseNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
  if (number == number_) return;
  number_ = number;
  updateTxt(text);
}

void CBmpNumEasy::showNumber() {
  updateTxt(numberText(number_, isPercentage_, isSign_) + (style() == kLayerStyle ? "重" : ""));
}
