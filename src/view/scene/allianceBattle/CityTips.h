// The tip of a city on the battle map: what the city holds, and what the player may do there. One class for the three
// kinds, which share the information block and differ in their actions.
#pragma once

#include "ui/base/RSprite.h"

class AllianceBattleControl;
class CBigImages;
class InfoABManager;

class CityTips : public RSprite {
 public:
  enum class Kind { ProtectMine, BattleMine, BattleEnemy };

  CityTips(Kind kind, int city_id, InfoABManager& manager, AllianceBattleControl& control, Ref<CBigImages> sheet);

  // The strongest or weakest member's line: name and combat power, in that colour.
  static std::string memberLine(const std::string& color, const std::string& name, int power);

 private:
  void update();

  Kind kind_;
  int cityId_;
  InfoABManager& manager_;
  AllianceBattleControl& control_;
  Ref<CBigImages> sheet_;
};
