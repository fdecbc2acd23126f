// A hero as a recruit brings it: the template and the traits that were drawn for it.
#pragma once

#include <vector>

#include "platform/data/Value.h"

struct RecruitedHero {
  static RecruitedHero read(const Value& hero) {
    return {hero["npc_id"].toInt(), hero["special_buff_id"].toInt(), hero["dizi_buff"].toInts()};
  }

  int npc_id = 0;
  int special_buff_id = 0;     // 0 for none.
  std::vector<int> dizi_buff;  // The ordinary traits.
};
