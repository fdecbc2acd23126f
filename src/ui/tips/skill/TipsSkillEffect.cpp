/*
 * Stacks a title and, close below it, the skill's effect text converted to HTML.
 */
#include "ui/tips/skill/TipsSkillEffect.h"

#include "core/Lan.h"
#include "model/rtools/Markup.h"
#include "ui/tips/skill/SkillTipParts.h"

void TipsSkillEffect::fill(const Ref<SkillTb>& skill) {
  stackTight(TipsElementsTools::getTitleTxt(Lan::t(SkillTipParts::kEffectTitle)));
  stackText(RTools::changeToHtmlTxt(skill->desc_effect()));
}
