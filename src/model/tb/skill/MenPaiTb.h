// One sect.
#pragma once

#include "model/tb/Columns.h"

// Copies one TB_MENPAI row into fields at construction; refuse and accept are read as whole
// numbers, while special stays a string.
struct MenPaiTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_MENPAI;

  explicit MenPaiTb(const Value& row) {
    copyColumns(row, CopyRule::Present,
                {{"id", id}, {"name", name}, {"refuse", refuse}, {"accept", accept}, {"special", special}});
  }

  int id = 0;
  std::string name;
  int refuse = 0;
  int accept = 0;
  std::string special;
};
