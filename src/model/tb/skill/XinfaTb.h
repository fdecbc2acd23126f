// One level of a sect's inner art.
#pragma once

#include "model/tb/Columns.h"
#include "model/tb/IconPath.h"

struct XinfaTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_XINFA;

  explicit XinfaTb(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"id", id},
                 {"name", name},
                 {"type", type},
                 {"type_name", type_name},
                 {"xinfa_level", xinfa_level},
                 {"xinfa_icon", xinfa_icon},
                 {"xinfa_des", xinfa_des},
                 {"effect", effect},
                 {"effect_percent", effect_percent},
                 {"trigger", trigger},
                 {"menpai_id", menpai_id},
                 {"pic", pic},
                 {"prev_id", prev_id},
                 {"pos", pos},
                 {"pos_type", pos_type},
                 {"cost_yiqi", cost_yiqi},
                 {"is_use", is_use}});
  }

  std::string icon_url() const { return iconPath("xinfa", xinfa_icon, IconKind::Picture); }

  int id = 0;
  std::string name;
  int type = 0;  // The art; all its levels share it.
  std::string type_name;
  int xinfa_level = 0;
  int xinfa_icon = 0;
  std::string xinfa_des;  // The level's effect, in server markup.
  double effect = 0;
  double effect_percent = 0;
  double trigger = 0;
  int menpai_id = 0;
  int pic = 0;
  int prev_id = 0;
  int pos = 0;  // Place in the sect's chart.
  int pos_type = 0;
  int cost_yiqi = 0;  // Sect points that studying the level costs.
  int is_use = 0;
};
