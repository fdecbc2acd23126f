// One story stage with its boss.
#pragma once

#include "model/tb/Columns.h"

// Copies one TB_NPC_TASK row at construction. The name is held as ReplacedText and read through
// name(); the column "chapter_id" fills the field spelled charpter_id, so search for both
// spellings.
struct NPCTaskTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_NPC_TASK;

  explicit NPCTaskTb(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"id", id},
                 {"name", name_},
                 {"level", level},
                 {"icon_id", icon_id},
                 {"color", color},
                 {"chapter_id", charpter_id}});
  }

  const std::string& name() const { return name_.text(); }

  int id = 0;
  int level = 0;
  int icon_id = 0;
  int color = 0;
  int charpter_id = 0;

 private:
  ReplacedText name_;
};
