// The bird-shooting event's record and the rules that need no display: the quiver, the bird total and the rate ladder.
#pragma once

#include <array>
#include <string>
#include <vector>

class Value;

namespace archery {

inline constexpr int kKinds = 5;

// What every answer of the event carries. `user_bird` is indexed by bird kind, 1 to 5.
struct ShediaoInfo {
  ShediaoInfo() = default;
  explicit ShediaoInfo(const Value& record);

  int birds(int kind) const { return kind >= 0 && kind <= kKinds ? user_bird[kind] : 0; }

  int life_count = 0;
  std::array<int, kKinds + 1> user_bird{};
  int exp = 0;
};

// The arrows drawn in the quiver: the one on the bow is not among them, and four at most.
int quiverArrows(int lifeCount);
int birdTotal(const ShediaoInfo& info);

// The two rates and the bar that a player's experience reaches on the ladder of "threshold:rate" entries.
struct ExpStanding {
  bool known = false;  // False for an empty ladder, which changes nothing.
  int count = 0;
  int total = 0;
  std::string current;
  std::string next;  // Empty at the top of the ladder.
};
ExpStanding expStanding(int exp, const std::vector<std::string>& ladder);
// The ladder as an info answer carries it, under `exp_upgrade_info`.
std::vector<std::string> readLadder(const Value& entries);

// The sheet's picture of a bird kind; its name in the award dialog and in the store. Empty for an unknown kind.
std::string birdImage(int kind);
std::string birdAwardName(int kind);
std::string birdStoreName(int kind);

}  // namespace archery
