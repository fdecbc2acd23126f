/*
 * Stacks a line, a title and the effect icons, or nothing at all for a skill without effects.
 */
#include "ui/tips/skill/TipsSkillEffectAttr.h"

#include "core/Lan.h"
#include "ui/tips/skill/SkillTipParts.h"

namespace {

constexpr Size kIconRoom{30, 35};

}  // namespace

void TipsSkillEffectAttr::fill(const Ref<SkillTb>& skill) {
  if (skill->effect.empty()) return;
  stackLine();
  const auto title = stackTight(TipsElementsTools::getTitleTxt(Lan::t(SkillTipParts::kEffectIconsTitle)));
  const auto holder = stackHolder(kIconRoom);
  holder->addChild(SkillTipParts::makeEffectIcons(*skill));
  // In a wide column the holder leaves its stacked place and moves up to the end of the title's
  // text.
  if (!isNarrow()) holder->setPosition(title->textWidth(), title->y());
}
