// The wandering regions of one answer.
#pragma once

#include <vector>

#include "view/ui/yunyou/InfoYunyouLevel.h"

struct InfoYunyou : RefCounted {
  explicit InfoYunyou(const Value& content);

  // The first region of that number, or none.
  Ref<InfoYunyouLevel> getLevelInfo(int level) const;
  // Each entry {level, count} sets the count of the regions whose id, not level, is the entry's `level`.
  void updateCount(const Value& entries);

  bool tequan = false;
  std::vector<Ref<InfoYunyouLevel>> list;
};
