// One pet hill.
#pragma once

#include "model/tb/Columns.h"

// Construction and later refreshes share `update`, so an existing record can take a new row in
// place while its holders keep their references.
struct PetHillTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_PET_HILL;

  explicit PetHillTb(const Value& row) { update(row); }

  void update(const Value& row) {
    copyColumns(row, CopyRule::Direct, {{"hill_id", hill_id}, {"hill_name", hill_name}, {"open_lv", open_lv}});
  }

  int hill_id = 0;
  std::string hill_name;
  int open_lv = 0;  // Player level needed to enter.
};
