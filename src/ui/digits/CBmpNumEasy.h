// A number in one of the eleven digit styles. Without `isSign` a negative number shows its magnitude.
#pragma once

#include "ui/digits/CBmpNumLoad.h"

class CBmpNumEasy : public CBmpNumLoad {
 public:
  explicit CBmpNumEasy(double number, int style = 0, bool isPercentage = false, bool isSign = false);

  // These two do nothing for the number last given. A text, such as one with a unit word, shows as it is.
  void update(double number);
  void update(const std::string& text);
  // Shows the text and leaves `num` alone.
  void updateTxt(const std::string& text) { CBmpNum::update(text); }

  // NaN after a text that is no number.
  double num() const { return number_; }

 private:
  void showNumber();

  double number_;
  bool isPercentage_;
  bool isSign_;
};
