// The gifts that one celebrity accepts: the answer of "TeacherService.getUpNumList".
#pragma once

#include <vector>

#include "model/tb/item/MatterTb.h"

// One kind of gift.
struct InfoMingrenXihaopin : RefCounted {
  explicit InfoMingrenXihaopin(const Value& data);

  int id = 0;
  int num = 0;  // Owned.
  Ref<MatterTb> matterTb;
  double min_add = 0, max_add = 0;  // The relation that one gift adds.
  std::string value;                // That range, ready to show.
};

struct InfoMingrenItemList : RefCounted {
  explicit InfoMingrenItemList(const Value& data);

  int gold = 0;      // The price of one gold gift.
  int xihaoPin = 0;  // The item that gold gifts send.
  std::vector<Ref<InfoMingrenXihaopin>> matterList;
};
