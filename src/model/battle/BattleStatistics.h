// The figures of one side of a battle, for the result screen.
#pragma once

#include <vector>

class Value;

struct SkillStatistics {
  int skill_id = 0;
  int use = 0;
  double hurt = 0;
};

struct FighterStatistics {
  int id = 0;
  bool in_fight = false;
  int round = 0;
  double user_power = 0, pet_power = 0;
  std::vector<SkillStatistics> skill;
};

struct BattleStatistics {
  explicit BattleStatistics(const Value& side);

  double power_total = 0, hp_total = 0, hurt_total = 0;
  std::vector<FighterStatistics> dizi;
};
