// The three materials from which one item is crafted.
#pragma once

#include "model/tb/Columns.h"

// Copies one crafting row into plain integers at construction: the crafted item's id, then an id
// and a count for each material. The ids stay bare numbers; no item record is loaded here, so a
// holder looks them up itself.
struct DaZaoTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_DAZAO_EQUIP;

  explicit DaZaoTb(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"sys_matter_id", sys_matter_id},
                 {"basic_matter_id", basic_matter_id},
                 {"basic_matter_num", basic_matter_num},
                 {"pos_matter_id", pos_matter_id},
                 {"pos_matter_num", pos_matter_num},
                 {"common_matter_id", common_matter_id},
                 {"common_matter_num", common_matter_num}});
  }

  int sys_matter_id = 0;
  int basic_matter_id = 0;
  int basic_matter_num = 0;
  int pos_matter_id = 0;
  int pos_matter_num = 0;
  int common_matter_id = 0;
  int common_matter_num = 0;
};
