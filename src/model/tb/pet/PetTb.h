// One kind of pet.
#pragma once

#include "model/tb/Columns.h"
#include "model/tb/IconPath.h"

struct PetTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_PET;

  explicit PetTb(const Value& row) { update(row); }

  void update(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"id", id},
                 {"pet_name", pet_name},
                 {"pet_kind", pet_kind},
                 {"pet_type", pet_type},
                 {"pet_resource", pet_resource},
                 {"pet_position", pet_position},
                 {"hp", hp},
                 {"attack", attack},
                 {"defense", defense},
                 {"shenfa", shenfa},
                 {"bone", bone},
                 {"in_force", in_force},
                 {"add_resource_id", add_resource_id},
                 {"icon", icon},
                 {"pet_action", pet_action},
                 {"desc", desc}});
  }

  std::string headURL() const { return iconPath("pet_icons", icon, IconKind::Movie); }

  int id = 0;
  std::string pet_name;
  int pet_kind = 0;      // Family; one catalogue tab each.
  int pet_type = 0;      // Class: 1 life and attack, 2 life and defence, 3 the three minor stats.
  int pet_resource = 0;  // The attribute (1 to 6) that it leans to.
  int pet_position = 0;  // The line-up position that it suits.
  int hp = 0;
  int attack = 0;
  int defense = 0;
  int shenfa = 0;
  int bone = 0;
  int in_force = 0;
  std::string add_resource_id;  // Extra attribute: its number, optionally ":" and a grade.
  int icon = 0;
  int pet_action = 0;  // Figure in battle.
  std::string desc;
};
