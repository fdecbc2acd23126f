// One job within an alliance.
#pragma once

#include "model/tb/Columns.h"

struct AllianceJobTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_ALLIANCEJOB;

  // Filled only at construction; without an update method, a changed row calls for a new record.
  explicit AllianceJobTb(const Value& row) { copyColumns(row, CopyRule::SameNamed, {{"id", id}, {"name", name}}); }

  int id = 0;
  std::string name;
};
