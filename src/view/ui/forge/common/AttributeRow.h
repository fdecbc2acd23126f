// One wash attribute in a line: its kind's picture, its value and its stars.
#pragma once

#include "model/tb/item/XilianTb.h"
#include "ui/base/RUIComponent.h"

class AttributeRow : public RUIComponent {
 public:
  static constexpr int kRows = 6;
  static constexpr double kWidth = 415;

 protected:
  // Without an attribute, only the background shows.
  AttributeRow(const Ref<XilianTb>& attribute, double height, double starsX, bool bold);
};
