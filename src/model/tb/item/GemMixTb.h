// One level of god-stone fusion.
#pragma once

#include "model/tb/Columns.h"

struct GemMixTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_GEM_MIX;

  explicit GemMixTb(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"gem_id", gem_id},
                 {"gem_type", gem_type},
                 {"gem_level", gem_level},
                 {"gem1_id", gem1_id},
                 {"gem2_id", gem2_id},
                 {"gem3_id", gem3_id},
                 {"other_gem_level", other_gem_level},
                 {"need_matter_num", need_matter_num}});
  }

  int gem_id = 0;  // The god stone that the fusion gives.
  int gem_type = 0;
  int gem_level = 0;
  int gem1_id = 0;  // With the next two: what breaking such a stone gives back.
  int gem2_id = 0;
  int gem3_id = 0;
  int other_gem_level = 0;  // Lowest level of the stones in places 4 to 6.
  int need_matter_num = 0;
};
