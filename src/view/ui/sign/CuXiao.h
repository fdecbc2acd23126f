// An offer card of the monthly sign-in, on its own background and with its own countdown, which ends the offer.
#pragma once

#include "view/ui/sign/SignSaleCard.h"

class PCountdown;

namespace sign {

class CuXiao : public SignSaleCard {
 public:
  CuXiao(double x, double y);
  void update(const InfoSignSale& offer) override;
  void dispose() override;

 private:
  Ref<TextField> time_;
  Ref<PCountdown> countdown_;
};

}  // namespace sign
