// The status display over a battle: both sides' fighters and qi, and the rounds left. It decides nothing; the sequencer
// and the stage tell it what to show, always as absolute amounts.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class NowPKBattleScene;
class NpcList;
class NpcQishi;
class RBmpNum;
struct InfoBuffData;

class BattleUI : public RSprite {
 public:
  // For one play of the scene's report.
  explicit BattleUI(NowPKBattleScene& scene);
  ~BattleUI() override;

  void round(int boutIndex);
  // A small round begins; two of them make a round.
  void updateRoundNum();
  void showBuff(const std::vector<InfoBuffData>& left, const std::vector<InfoBuffData>& right);
  void updateZhenQi(double left, double right);
  void showSkill(bool isLeft, int skillId);
  void LupdateHP(int fighterId, double hp);
  void RupdateHP(int fighterId, double hp);

 private:
  void showSmallRoundsLeft(int count);

  NowPKBattleScene& scene_;
  Ref<NpcList> leftList_, rightList_;
  Ref<NpcQishi> leftQi_, rightQi_;
  Ref<RBmpNum> counter_;
  int smallRoundsLeft_ = 0;
};
