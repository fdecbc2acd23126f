// One mind-state level of disciples.
#pragma once

#include "model/tb/Columns.h"

struct XinjinTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_XINJING;

  explicit XinjinTb(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"id", id},
                 {"xinjing_level", xinjing_level},
                 {"name", name},
                 {"xinfa_max_level", xinfa_max_level},
                 {"need_level", need_level},
                 {"next_exp", next_exp},
                 {"need_color", need_color}});
  }

  int id = 0;
  int xinjing_level = 0;
  std::string name;
  int xinfa_max_level = 0;  // Highest inner-art level allowed in this state.
  int need_level = 0;
  int next_exp = 0;
  int need_color = 0;  // Disciple grade that reaches this state.
};
