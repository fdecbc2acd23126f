// An offer card of the card-flip sign-in: no background and no countdown of its own.
#pragma once

#include "view/ui/sign/SignSaleCard.h"

namespace newSign {

class CuXiao : public SignSaleCard {
 public:
  CuXiao(double x, double y);
};

}  // namespace newSign
