// The notice of one timed event.
#pragma once

#include "model/tb/Columns.h"

// Copies a TB_NOTICE row into fields. The constructor only calls update, so giving update a later
// row writes to the same record through the same column list, and whoever holds the record sees
// the new values.
struct NoticeTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_NOTICE;

  explicit NoticeTb(const Value& row) { update(row); }

  void update(const Value& row) {
    copyColumns(row, CopyRule::Present,
                {{"id", id},
                 {"name", name},
                 {"icon_id", icon_id},
                 {"main_icon", main_icon},
                 {"description", description},
                 {"need_level", need_level}});
  }

  int id = 0;
  std::string name;
  int icon_id = 0;
  int main_icon = 0;  // The event kind.
  std::string description;
  int need_level = 0;
};
