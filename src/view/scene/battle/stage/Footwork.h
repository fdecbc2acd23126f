// Who has to move where before an action can be played.
#pragma once

struct InfoBattleSkillInfo;

struct Footwork {
  enum Kind { Stay, Run, Blink, PushDefender };

  Kind kind = Stay;
  double x = 0;  // Where the one who moves arrives.

  bool operator==(const Footwork&) const = default;
};

// An attacker in a corner first gets room; one out of reach runs up, or blinks when it is far.
Footwork planFootwork(const InfoBattleSkillInfo& action, bool attackerIsLeft, double attackerX, double defenderX);
