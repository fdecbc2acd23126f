// A drop record ({id, type, num}) as a text in the colour of its grade.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Port.h"

class Value;

struct DropLabel {
  std::string text;  // The name with the count.
  std::string name;
  int grade = 1;  // That of its item, skill, hero or other resource; 1 for a player resource.
};

// A drop that cannot be shown gives the empty text.
namespace RTools {

inline Port<std::optional<DropLabel>(const Value& drop)> describeDrop;

// `colorWhite` takes the colours for dark backgrounds.
std::string dropToText(const Value& drop, bool autoColor = true, bool colorWhite = true);
std::string dropListToText(const Value& drops, bool autoColor = true, bool colorWhite = true);
std::string dropToName(const Value& drop, bool autoColor = true, bool isTips = false);

}  // namespace RTools
