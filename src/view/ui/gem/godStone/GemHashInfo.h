// The gems that the fusion screens share, by type and by id: one record per kind up to level 10, whose counts come from
// the page and are corrected from each answer.
#pragma once

#include <map>
#include <vector>

#include "model/item/GemKinds.h"

class GemHashInfo {
 public:
  static GemHashInfo& getInstance() { return singleton<GemHashInfo>(); }

  // Reads every kind afresh, each with a count of 0.
  void init();
  void setGemList(const Value& rows);
  // Changes the count of a kind that the table holds; others are ignored.
  void addCount(int id, int change);
  void dispose();

  GemKinds::ByType gemTypeList;
  std::map<int, Ref<InfoGem>> gemList;
};
