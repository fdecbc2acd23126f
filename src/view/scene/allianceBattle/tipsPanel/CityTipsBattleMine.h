// The tip of a contested city of the player's alliance: what one inspiration adds and earns, and inspiring it by
// social experience, which waits for its cooldown, or by gold, which never waits.
#pragma once

#include "view/scene/allianceBattle/tipsPanel/CityTipsBase.h"

class CAssetsTFText;
class PBmpButton;

class CityTipsBattleMine : public CityTipsBase {
 public:
  CityTipsBattleMine(InfoABManager& manager, Ref<CBigImages> sheet);

  // Hiding stops following the cooldown.
  void dispose() override;

 private:
  void fill(const InfoABCity& city) override;
  void showCooldown();

  Ref<TextField> effect_, contribution_;
  Ref<PBmpButton> social_;
  Ref<CAssetsTFText> socialCost_, goldCost_;
  Handle countUpdate_, countEnd_;
};
