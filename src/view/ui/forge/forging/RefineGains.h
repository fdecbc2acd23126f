// What one refine step has added over another.
#pragma once

#include "model/tb/item/MatterRefineTb.h"

struct RefineGains {
  RefineGains(const MatterRefineTb& before, const MatterRefineTb& after)
      : attack(after.add_attack - before.add_attack),
        hp(after.add_hp - before.add_hp),
        defense(after.add_defense - before.add_defense) {}

  int attack;
  int hp;
  int defense;
};
