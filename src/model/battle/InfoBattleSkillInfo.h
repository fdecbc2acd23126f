// One action of a battle report, with its hurt steps and inner-art triggers. In every pair the left side comes first.
#pragma once

#include <array>
#include <vector>

#include "model/battle/InfoBuffData.h"

// The words of the last two are shown by the stage; no hurt step has them.
enum class HurtType { Silent = -2, None = -1, Dodge = 0, Hit = 1, Critical = 2, Parry = 3, Consecutive = 4, Stun = 5 };

// A change of life on one side or on both. A positive amount is life lost.
struct InfoHurtData {
  explicit InfoHurtData(const Value& pair);

  double hp1 = 0, hp2 = 0;
  HurtType type1 = HurtType::None, type2 = HurtType::None;
  // The left change when there is one, else the right.
  int order = 0;
  double hp = 0;
  HurtType type = HurtType::Dodge;
  double addHp = 0;  // The right change, when there are two.
};

// An inner art that fired with an action.
struct InfoXinFaData {
  explicit InfoXinFaData(const Value& trigger);

  int id = 0;
  int from = 0;  // 0 for the left fighter's.
  int to = 0;
  int left_hurt = 0, right_hurt = 0;
};

struct InfoBattleSkillInfo {
  // The ids that name no skill.
  static constexpr int kPlainAttack = 0;
  static constexpr int kStunned = -1;
  static constexpr int kSwingAtNothing = -2;
  static constexpr int kMotionless = -3;

  explicit InfoBattleSkillInfo(const Value& action);

  bool isHeld() const { return id == kStunned || id == kSwingAtNothing; }
  // A heal or buff of the actor, played on the spot.
  bool isSelfDirected() const;

  int id = 0;
  std::array<double, 2> zhenqi{}, hp{};  // Afterwards.
  bool isBuff = true;                    // The skill's buff icons go with its name.
  bool yuanhu = false;                   // A guard covers the target.
  std::vector<InfoHurtData> hurt;
  std::vector<InfoXinFaData> xinfa;
  int leftState = 0, rightState = 0;  // 1 when stunned.
  std::vector<InfoBuffData> leftBuff, rightBuff;
};
