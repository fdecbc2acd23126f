// One team instance at one difficulty.
#pragma once

#include "model/tb/Columns.h"

// A plain copy of one row. Constructor and update share one column list, so a new record and a
// refreshed one are filled alike.
struct TeamInstanceTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_TEAM_INSTANCE;

  explicit TeamInstanceTb(const Value& row) { update(row); }

  void update(const Value& row) {
    // Pairs column names with fields by hand; a new field stays at its default until it is listed
    // here too.
    copyColumns(row, CopyRule::Direct,
                {{"id", id},
                 {"group", group},
                 {"name", name},
                 {"title", title},
                 {"difficulty", difficulty},
                 {"level", level},
                 {"show_level", show_level},
                 {"icon", icon},
                 {"boss_id", boss_id},
                 {"win_award", win_award},
                 {"loss_award", loss_award},
                 {"need_physical", need_physical},
                 {"show_award", show_award},
                 {"color", color}});
  }

  // The defaults are set before the constructor's body calls update.
  int id = 0;
  int group = 0;
  std::string name;
  std::string title;
  int difficulty = 0;
  int level = 0;
  int show_level = 0;
  // Text, unlike the numeric icon_id of other records, and not turned into a path here.
  std::string icon;
  int boss_id = 0;
  int win_award = 0;
  int loss_award = 0;
  int need_physical = 0;
  int show_award = 0;  // Drop id of the possible rewards.
  int color = 0;
};
