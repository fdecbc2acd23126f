// A number in digits cut from a strip that the caller has, such as a picture of its sheet.
#pragma once

#include "ui/digits/CBmpNum.h"

class RBmpNum : public CBmpNum {
 public:
  // The first number shows plain; the sign and the percent sign apply from the first `updateNum`.
  RBmpNum(Arg<BitmapData> strip, std::string_view characters, double number, int glyphWidth, bool isPercentage = false,
          bool isSign = false);

  void updateNum(double number);
  int num() const;

 private:
  double number_;
  bool isPercentage_;
  bool isSign_;
};
