// One pet that a player owns.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/tb/pet/PetTb.h"

struct PetPotentialTb;

struct InfoPet : RefCounted {
  // In the order of the attribute numbers 1 to 6. The soul operations take one of these as `type`; any other text
  // reads 0 and changes nothing.
  static constexpr std::array<std::string_view, 6> kAttributeKeys = {"hp",     "attack", "defense",
                                                                     "shenfa", "bone",   "in_force"};

  explicit InfoPet(const Value& data) { update(data); }

  void update(const Value& data);

  // The row of the present potential level, or none.
  Ref<PetPotentialTb> potentialTb() const;

  int getSoulLevel(std::string_view type) const;
  int getSoulExp(std::string_view type) const;
  void addSoulExp(std::string_view type, int exp);
  static int getSoulAddAttr(std::string_view type, int level);
  static int getSoulNextLevelExp(int level);

  // Whether it stands in the position that its kind suits.
  bool isMatch() const { return petTb && pet_position == petTb->pet_position; }

  int id = 0;
  int uid = 0;
  int pet_id = 0;  // The kind.
  std::string pet_name;
  int pet_color = 0, pet_star = 0, pet_exp = 0;
  int pet_position = 0;  // In the line-up, 1 to 3; 0 outside.
  int hp = 0, attack = 0, defense = 0, shenfa = 0, bone = 0, in_force = 0;
  int pet_potential_lv = 0, pet_potential_exp = 0;
  int use_shoudan_times = 0, use_gold_times = 0;  // Potential trainings made with pills and with gold.
  int cost_shoudan = 0, cost_gold = 0;            // The price of the next.
  Ref<PetTb> petTb;                               // None for an unknown kind.

 private:
  struct Soul {
    int level = 0;
    int exp = 0;
  };

  std::array<Soul, kAttributeKeys.size()> souls_;
  mutable Ref<PetPotentialTb> potential_;
};
