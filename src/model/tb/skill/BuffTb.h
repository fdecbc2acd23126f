// One buff, or one special trait of a hero.
#pragma once

#include "model/tb/Columns.h"

// Holds buffs and special traits in one record type, told apart by is_teji. The constructor fills
// the fields from a TB_BUFF row, and the two texts are then read through name() and description().
struct BuffTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_BUFF;

  explicit BuffTb(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"id", id},
                 {"name", name_},
                 {"icon_id", icon_id},
                 {"level", level},
                 {"layer_init", layer_init},
                 {"layer_max", layer_max},
                 {"layer_rule", layer_rule},
                 {"description", description_},
                 {"type", type},
                 {"round", round},
                 {"can_display", can_display},
                 {"is_teji", is_teji},
                 {"cost_point", cost_point},
                 {"get_point", get_point},
                 {"color", color}});
  }

  const std::string& name() const { return name_.text(); }
  const std::string& description() const { return description_.text(); }

  int id = 0;
  // SkillTb::updateVO copies this number into buff1_icon or buff2_icon, and that copy does not
  // follow a later change here.
  int icon_id = 0;
  int level = 0;
  int layer_init = 0;
  int layer_max = 0;
  int layer_rule = 0;
  int type = 0;
  int round = 0;  // Battle turns that the buff lasts.
  int can_display = 0;
  int is_teji = 0;  // 1 for a special trait.
  int cost_point = 0;
  int get_point = 0;
  int color = 0;  // Quality grade of a trait.

 private:
  // Both texts are private so that they are read only through text(), while copyColumns still
  // fills them like the plain fields.
  ReplacedText name_;
  ReplacedText description_;
};
