// One bout of a battle report: two fighters as they begin it, and its small rounds.
#pragma once

#include <optional>
#include <vector>

#include "model/battle/InfoBattleSkillInfo.h"

// A fighter's state at the start of a bout.
struct InfoNpc {
  InfoNpc() = default;
  InfoNpc(const Value& state, int side);

  int id = 0;
  int order = 0;  // The side: 0 left, 1 right.
  double maxHp = 0, hp = 0, zhenqi = 0, maxZhenqi = 0;
  int first_attack = 0;
  std::optional<std::vector<int>> notDieList;  // Who of the side still stands, this fighter included.
  bool noXinFa = false;                        // The inner art is not in play.
  bool isNew = false;                          // The fighter enters in this bout.
  int specialBuff = 0;                         // 1 when the special buffs take effect now.
};

// The actions of one side in a row.
struct InfoRoundData {
  explicit InfoRoundData(const Value& group);

  int order = 0;  // 0 when the left fighter acts.
  int f = 0;      // 1 for a group that is not announced as a consecutive attack.
  std::vector<InfoBattleSkillInfo> skillList;
};

struct InfoBattleData {
  using SmallRound = std::vector<InfoRoundData>;

  explicit InfoBattleData(const Value& bout);

  const InfoNpc& fighter(int side) const { return side == 0 ? leftNpcInfo : rightNpcInfo; }

  InfoNpc leftNpcInfo, rightNpcInfo;
  bool isLeft = false;  // The left fighter acts first.
  std::vector<SmallRound> roundList;
};
