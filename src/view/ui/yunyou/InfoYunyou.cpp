/*
 * Turns the server's answer into region records and later refreshes their counts in place.
 */
#include "view/ui/yunyou/InfoYunyou.h"

InfoYunyou::InfoYunyou(const Value& content) : tequan(content["tequan"].toInt() == 1) {
  const int oneKeyTimes = content["one_key_times"].toInt();
  for (const Value& region : content["list"]) list.push_back(make<InfoYunyouLevel>(region, oneKeyTimes));
}

// Returns null when no region has the level, so callers must check.
Ref<InfoYunyouLevel> InfoYunyou::getLevelInfo(int level) const {
  for (const auto& region : list) {
    if (region->level == level) return region;
  }
  return nullptr;
}

// Regions that no entry matches keep their count, so a partial list is enough.
void InfoYunyou::updateCount(const Value& entries) {
  for (const Value& entry : entries) {
    for (const auto& region : list) {
      if (region->id == entry["level"].toInt()) region->count = entry["count"].toInt();
    }
  }
}
