// A price: the currency's sign, then the amount in drawn digits.
#pragma once

#include "ui/digits/CBmpNumEasy.h"

class MoneyShow : public RSprite {
 public:
  MoneyShow(double price, Ref<BitmapData> currency) {
    const double signWidth = add<Bitmap>(std::move(currency))->width();
    digits_ = addAt<CBmpNumEasy>({signWidth + kGap, kGap}, price, kDigitStyle);
  }

  double width() const override { return digits_->width() + kSignRoom; }

 private:
  static constexpr int kDigitStyle = 2;
  static constexpr double kGap = 10;
  static constexpr double kSignRoom = 40;

  Ref<CBmpNumEasy> digits_;
};
