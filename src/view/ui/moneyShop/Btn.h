// A tier of the money shop: its button with the silver it brings.
#pragma once

#include "ui/base/RSprite.h"

class PBmpButton;

namespace moneyShop {

class Btn : public RSprite {
 public:
  Btn(Arg<CBigImages> sheet, double silver, Action onTap);

  // The digits of an amount, from the amount as written in ten thousands, and whether the ten-thousand picture follows
  // them: "25" and true for "25W" when the unit word is "W". A unit of more than one character is no picture.
  static std::pair<std::string, bool> digitsOf(double silver, const std::string& written, const std::string& unit);

  // Off, it takes no input and is grey.
  void setEnabled(bool enabled);
  Ref<PBmpButton> button;
};

}  // namespace moneyShop
