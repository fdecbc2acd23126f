// One step of a meridian book; the next step is the row `id` + 1.
#pragma once

#include "model/tb/Columns.h"

struct BamaiTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_BAMAI_INFO;

  explicit BamaiTb(const Value& row) {
    copyColumns(row, CopyRule::Present,
                {{"id", id},
                 {"name", name},
                 {"node", node},
                 {"level", level},
                 {"description", description},
                 {"need_time", need_time},
                 {"active_book_id", active_book_id},
                 {"ext_effect_type_1", ext_effect_type_1},
                 {"ext_effect_1", ext_effect_1},
                 {"ext_effect_type_2", ext_effect_type_2},
                 {"ext_effect_2", ext_effect_2},
                 {"need_zhenqi", need_yuanqi}});
  }

  int id = 0;
  std::string name;
  int node = 0;
  int level = 0;
  std::string description;
  int need_time = 0;
  int active_book_id = 0;
  int ext_effect_type_1 = 0;  // 0 for none.
  int ext_effect_1 = 0;
  int ext_effect_type_2 = 0;
  double ext_effect_2 = 0;
  int need_yuanqi = 0;  // Energy that the breakthrough to the next step costs.
};
