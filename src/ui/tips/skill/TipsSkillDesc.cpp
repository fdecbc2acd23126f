/*
 * Converts the skill's description to HTML text and stacks it as the row's only block.
 */
#include "ui/tips/skill/TipsSkillDesc.h"

#include "model/rtools/Markup.h"

void TipsSkillDesc::fill(const Ref<SkillTb>& skill) { stackText(RTools::changeToHtmlTxt(skill->description())); }
