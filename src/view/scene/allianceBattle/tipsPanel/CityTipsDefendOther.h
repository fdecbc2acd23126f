// The tip of a city row beside a city's inside: the information block alone.
#pragma once

#include "view/scene/allianceBattle/tipsPanel/CityTipsBase.h"

class CityTipsDefendOther : public CityTipsBase {
 public:
  CityTipsDefendOther(InfoABManager& manager, Ref<CBigImages> sheet);

  // The binding of the row that shows it, left there by the row.
  static Weak<CTips> tips;

 private:
  void fill(const InfoABCity&) override {}
  Ref<CTips> binding() const override;
};
