// What the row form and the described form of the skill tooltip have in common.
#pragma once

#include <string>

#include "platform/base/Ref.h"

class Bitmap;
class RSprite;
struct SkillTb;

namespace SkillTipParts {

inline constexpr uint32_t kWayLabel = 15014, kAttributesTitle = 15022, kLevelLabel = 15023, kEnergyLabel = 15024,
                          kElementsLabel = 15025, kEffectTitle = 15026, kEffectIconsTitle = 15027;
inline constexpr double kLabelGap = 20;

std::string levelText(const SkillTb& skill);
Ref<Bitmap> makeWayIcon(const SkillTb& skill);
// One picture for each point of energy that the skill needs.
Ref<RSprite> makeEnergyIcons(const SkillTb& skill);
Ref<RSprite> makeEffectIcons(const SkillTb& skill);

}  // namespace SkillTipParts
