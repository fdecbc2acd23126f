// A pet that can go on a rescue fighter, or that one carries.
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct InfoPet;
struct PetTb;

namespace rescuegirls {

struct VoPetInfo : RefCounted {
  explicit VoPetInfo(const Value& data = {}) { update(data); }
  void update(const Value& data);
  // The same pet as the pet screens read it, for the shared pet tip.
  Ref<InfoPet> toInfoPet() const;

  int id = 0;  // The instance; the key of the pet maps.
  int uid = 0;
  int pet_id = 0;  // The kind.
  std::string pet_name;
  int pet_color = 0, pet_star = 0, pet_exp = 0, pet_position = 0;
  int hp_lv = 0, attack_lv = 0, defense_lv = 0, shenfa_lv = 0, bone_lv = 0, in_force_lv = 0;
  int hp_exp = 0, attack_exp = 0, defense_exp = 0, shenfa_exp = 0, bone_exp = 0, in_force_exp = 0;
  int hp = 0, attack = 0, defense = 0, shenfa = 0, bone = 0, in_force = 0;
  int now_physical = 0;
  int power = 0;
  Ref<PetTb> Tb;
  int upPos = 0;  // 1 while the edited fighter carries it.

 private:
  Value source_;
};

}  // namespace rescuegirls
