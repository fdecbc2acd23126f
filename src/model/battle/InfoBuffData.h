// One buff on a fighter, as a battle report lists it.
#pragma once

#include <string>

class Value;

struct InfoBuffData {
  InfoBuffData() = default;
  InfoBuffData(const Value& entry, std::string typeWord);

  bool changesHp() const { return type == "hp" || type == "hp_full"; }
  // The life that all its stacks give (or take, when negative) a fighter with this maximum.
  double hpChange(double maxHp) const;

  int id = 0;
  int num = 1;                // Stacks.
  double life = 0;            // Rounds left.
  std::string value_abs;      // The amount of one stack.
  std::string value_percent;  // The same as a fraction of the fighter's maximum life.
  std::string iconURL;        // The icon's id; whoever shows the buff takes it from the report's head.
  std::string type;
};
