/*
 * Turns a "$"-separated string of codes into a row of pictures, one per code from left to right;
 * effectOf fetches such a string from a skill's record.
 */
#include "view/ui/cangjingge/widgets/SkillEffectIcons.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "ui/base/RSprite.h"
#include "ui/loaders/CImageCache.h"

namespace SkillEffectIcons {

bool fill(RSprite& row, const std::string& effect) {
  row.disposeChildren();
  if (effect.empty()) return false;
  double x = 0;
  for (const std::string& code : split(effect, "$")) {
    // An empty piece takes no room: "a$$b" puts b at 40, not at 80.
    if (code.empty()) continue;
    row.addChild(make<CImageCache>(concat("assets/images/img/img_skill_effect_", code, ".png"), nullptr, true, x, 0));
    x += kPitch;
  }
  // x moves on only when an icon was added, so "$" alone gives false.
  return x > 0;
}

std::string effectOf(int skillId) {
  const auto record = getTb<SkillTb>(skillId);
  return record ? record->effect : std::string();
}

}  // namespace SkillEffectIcons
