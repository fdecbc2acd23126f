// A pet of a battle report: it stands beside the fighter of its line-up position.
#pragma once

#include <string>

#include "model/tb/pet/PetTb.h"

struct PetInfo : RefCounted {
  explicit PetInfo(const Value& pet);

  int id = 0;
  int pet_id = 0;
  std::string pet_name;  // Chosen by a player: escape it for html.
  int pet_color = 0;
  int extra_hp = 0;  // What its potential adds to the fighter's life.
  Ref<PetTb> Tb;
};
