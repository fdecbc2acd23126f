// One talk line of the rescue.
#pragma once

#include "model/tb/Columns.h"

struct GirlTalkTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_GIRLS_TALKS;

  explicit GirlTalkTb(const Value& row) { update(row); }

  void update(const Value& row) {
    copyColumns(row, CopyRule::Present, {{"talk_id", talk_id}, {"type", type}, {"talk", talk}});
  }

  int talk_id = 0;
  int type = 0;  // 0 for the sect leader's lines.
  std::string talk;
};
