// The player level at which one feature opens.
#pragma once

#include "model/tb/Columns.h"

struct SystemNumTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_SYSTEM_NUM;

  explicit SystemNumTb(const Value& row) { update(row); }

  void update(const Value& row) {
    copyColumns(row, CopyRule::Truthy,
                {{"id", id}, {"need_level", needLevel}, {"desc", desc}, {"show_level", show_level}});
  }

  int id = 0;
  int needLevel = 0;
  std::string desc;    // Shown when the greyed building is tapped.
  int show_level = 0;  // From this level the closed building shows greyed; 0: hidden until it opens.
};
