// The city battle's bottom bar: the player's contribution, his two newest fights, the inspire cooldown, and one button
// at the right end: back to the home city outside a city, give it up inside one. The back button stays usable over the
// fight cooldown dialog, so that the player can always leave the battle.
#pragma once

#include "ui/base/RSprite.h"

class AllianceBattleControl;
class CBigImages;
class CBmpNumLoad;
class InfoABManager;
class PBmpButton;

class ABBottom : public RSprite {
 public:
  ABBottom(InfoABManager& manager, AllianceBattleControl& control, Ref<CBigImages> sheet);
  void dispose() override;

  static constexpr double kHeight = 105;
  // Where the contribution stands, for the numbers that fly to it.
  static constexpr Point kContributionAt{410, 68};

 private:
  void showContribution();
  void showButton(bool inCity);
  void showInspire();
  void liftBack();

  InfoABManager& manager_;
  AllianceBattleControl& control_;
  Ref<TextField> contribution_;
  Ref<PBmpButton> back_, giveUp_;
  Ref<RSprite> inspire_;
  Ref<CBmpNumLoad> inspireClock_;
};
