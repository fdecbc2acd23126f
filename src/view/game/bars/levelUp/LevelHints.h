// What the level preview shows for a level: the features that open there, or else hints on how to get stronger.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Value.h"

struct LevelHint {
  std::string iconId;
  std::string caption;
  std::string key;  // The jump word of a hint.
  bool isNewFeature = false;
};

// `rows` are those of t_system_level. The result holds either new features or hints, never both.
std::vector<LevelHint> getOpenClock(Value::List rows, int level);
