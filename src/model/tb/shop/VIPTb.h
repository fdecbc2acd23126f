// One VIP benefit; the table has a column for each VIP level.
#pragma once

#include <map>

#include "model/tb/Columns.h"

struct VIPTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_VIP;

  explicit VIPTb(const Value& row) { update(row); }

  void update(const Value& row);

  // The benefit at a VIP level; 0 where the table has no column.
  int vipArray(int vipLevel) const;

  int id = 0;
  std::string vip_desc;

 private:
  std::map<int, int> byLevel_;
};
