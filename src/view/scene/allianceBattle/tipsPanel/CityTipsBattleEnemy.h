// The tip of a contested city that another alliance holds: what taking it earns at its colour, and the attack.
#pragma once

#include "view/scene/allianceBattle/tipsPanel/CityTipsBase.h"

class CityTipsBattleEnemy : public CityTipsBase {
 public:
  CityTipsBattleEnemy(InfoABManager& manager, Ref<CBigImages> sheet);

  // The win text for the points and the contribution at the city's colour.
  static std::string winText(int points, int contribution);

 private:
  void fill(const InfoABCity& city) override;

  Ref<TextField> win_;
};
