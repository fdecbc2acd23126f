/*
 * Turns fields of a skill record into the pictures and the level text that tooltips place beside
 * their labels.
 */
#include "ui/tips/skill/SkillTipParts.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/rtools/Lookups.h"
#include "model/tb/skill/SkillTb.h"
#include "ui/base/RSprite.h"
#include "ui/loaders/CImageCache.h"

namespace {

constexpr uint32_t kLevelValue = 15028;
constexpr double kEnergyPitch = 24, kEffectPitch = 40;

}  // namespace

std::string SkillTipParts::levelText(const SkillTb& skill) {
  return Lan::t(kLevelValue, RTools::numToCN(skill.level_init));
}

Ref<Bitmap> SkillTipParts::makeWayIcon(const SkillTb& skill) {
  return make<CImageCache>(RTools::getWGSkillWay(skill.skill_way).icon);
}

Ref<RSprite> SkillTipParts::makeEnergyIcons(const SkillTb& skill) {
  const auto row = make<RSprite>();
  // Three points give icons at 0, 24 and 48; with none the row stays empty.
  for (int i = 0; i < skill.need_zhenqi; ++i)
    row->addAt<CImageCache>({i * kEnergyPitch, 0}, "assets/images/img/energy.png");
  return row;
}

Ref<RSprite> SkillTipParts::makeEffectIcons(const SkillTb& skill) {
  const auto row = make<RSprite>();
  // The effect field holds image name endings parted by $. The child count before adding gives the
  // place, so the second icon stands at 40.
  for (const std::string& effect : split(skill.effect, "$")) {
    row->addAt<CImageCache>({row->numChildren() * kEffectPitch, 0},
                            concat("assets/images/img/img_skill_effect_", effect, ".png"));
  }
  return row;
}
