// One of the player's disciples, as the wondrous-hero exchange lists it.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Ref.h"

class Value;
struct XinjinTb;

struct DiziSimpleInfo {
  static DiziSimpleInfo parse(const Value& source);

  // The first mind-state of at least the disciple's level, or none.
  Ref<XinjinTb> xinjinTb() const;

  int id = 0;
  int systemId = 0;
  std::string name;  // Plain text.
  int level = 0;
  int rate = 0;  // Growth stars.
  int color = 0;
  int64_t power = 0;
  bool has_zhuangbei = false;
  bool has_skill = false;
  bool has_xinfa = false;
  int special_buff_id = 0;
  std::vector<int> dizi_buff;
  int xinjing_level = 0;
};
