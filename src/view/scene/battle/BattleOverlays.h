// What the battle scene lays over the stage: the status display during a play, and the result screen after it.
#pragma once

#include <vector>

#include "model/battle/InfoBuffData.h"
#include "platform/base/Port.h"
#include "ui/base/RSprite.h"

// What the sequencer and the stage tell the status display. Amounts are absolute, never differences.
class BattleHud : public RSprite {
 public:
  BattleHud() : RSprite(true) {}

  virtual void round(int boutIndex) {}
  virtual void updateRoundNum() {}
  virtual void showBuff(const std::vector<InfoBuffData>& left, const std::vector<InfoBuffData>& right) {}
  virtual void updateZhenQi(double left, double right) {}
  virtual void showSkill(bool isLeft, int skillId) {}
  virtual void LupdateHP(int fighterId, double hp) {}
  virtual void RupdateHP(int fighterId, double hp) {}
};

// Both read the report and the start data from the scene.
namespace BattleOverlays {

inline Port<Ref<BattleHud>()> makeHud;
inline Port<Ref<RSprite>(Action replay)> makeResultScreen;

}  // namespace BattleOverlays
