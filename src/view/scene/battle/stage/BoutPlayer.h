// Turns the action groups of one bout into moves, blows, numbers and changes of the status display. Each step arms
// exactly one continuation; disposing the player abandons the group that it is in.
#pragma once

#include <array>

#include "model/battle/InfoPKBattleData.h"
#include "platform/base/Object.h"

class BattleBgPanel;
class NowPKBattleScene;
class Player;
class SkillMove;
class Sprite;

// What a bout is played on. The stage owns all of it, and disposes the player first.
struct BoutScenery {
  std::array<Player*, 2> fighters;
  Sprite& fighterLayer;
  Sprite& floatLayer;
  SkillMove& skillEffects;
  BattleBgPanel& background;
};

class BoutPlayer : public Object {
 public:
  BoutPlayer(NowPKBattleScene& scene, const InfoBattleData& bout, BoutScenery scenery);

  // With `last`, the fighters take their final poses afterwards.
  void play(const InfoRoundData& group, bool last, Action done);

 private:
  void nextAction();
  bool takePosition(const InfoBattleSkillInfo& action);
  void applyHpBuffs(const std::vector<InfoBuffData>& buffs);
  void showInnerArts(const std::vector<InfoXinFaData>& triggers);
  void showLifeChange(int side, double amount, int ordinal);
  void announceSkill(const InfoBattleSkillInfo& action);
  void hold(const InfoBattleSkillInfo& action);
  void strike(const InfoBattleSkillInfo& action);
  void playHurt(const InfoBattleSkillInfo& action, std::size_t step, bool isSkill);
  void endGroup();
  void takeFinalPoses(const std::array<double, 2>& hp);
  void showHp(int side, double hp);

  Player& fighter(int side) const { return *scenery_.fighters[side]; }
  Player& attacker() const { return fighter(side_); }
  Player& defender() const { return fighter(1 - side_); }
  Ref<InfoNPCData> record(int side) const { return report_->recordOf(bout_.fighter(side)); }

  NowPKBattleScene& scene_;
  Ref<InfoPKBattleData> report_;  // Keeps the bout and its groups alive.
  const InfoBattleData& bout_;
  BoutScenery scenery_;

  const InfoRoundData* group_ = nullptr;
  int side_ = 0;    // Who acts.
  int played_ = 0;  // The actions of the group that have begun.
  bool last_ = false;
  Action done_;
};
