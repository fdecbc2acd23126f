// The flag of the weekend sale; a tap tells the discount.
#pragma once

#include "ui/base/RUIComponent.h"

class SaleFlag : public RUIComponent {
 public:
  explicit SaleFlag(double discountFactor);
};
