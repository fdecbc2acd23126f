// The effect icons of a skill level, a row of pictures 40 pixels apart, as both cultivation screens show them.
#pragma once

#include <string>

#include "platform/base/Ref.h"

class RSprite;
struct SkillTb;

namespace SkillEffectIcons {

inline constexpr double kPitch = 40;
inline constexpr double kRowHeight = 35;

// Empties the row and fills it from the "$"-separated codes; false when there are none.
bool fill(RSprite& row, const std::string& effect);
// The effect codes of the record of that id, empty when it has no row.
std::string effectOf(int skillId);

}  // namespace SkillEffectIcons
