// The tip of a protected city of the player's alliance: enter it, or inspire it. Enter waits while the city is full,
// Inspire while its bonus is at the most.
#pragma once

#include "view/scene/allianceBattle/tipsPanel/CityTipsBase.h"

class PBmpButton;

class CityTipsProtectMine : public CityTipsBase {
 public:
  CityTipsProtectMine(InfoABManager& manager, Ref<CBigImages> sheet);

 private:
  void fill(const InfoABCity& city) override;
  void setStates(const InfoABCity& city);

  Ref<PBmpButton> enter_, inspire_;
};
