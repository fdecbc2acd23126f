/*
 * Builds a skill tooltip row by row: the caller's order of calls is the order on screen. Rows take
 * the column width that is current when they are appended, so setElementsWidth() has to come
 * first; the two heads bring widths of their own.
 */
#include "ui/tips/skill/TipsSkillBasic.h"

#include "model/tb/skill/SkillTb.h"
#include "ui/tips/skill/TipsSkillAttr.h"
#include "ui/tips/skill/TipsSkillDesc.h"
#include "ui/tips/skill/TipsSkillEffect.h"
#include "ui/tips/skill/TipsSkillEffectAttr.h"
#include "ui/tips/skill/TipsSkillIconHead2.h"

void TipsSkillBasic::addHead() { append<TipsSkillIconHead>(); }
void TipsSkillBasic::addHead2() { append<TipsSkillIconHead2>(); }
void TipsSkillBasic::addLine() { addElement(TipsElementsTools::getTipsLine(0, 0, elementsWidth_)); }
void TipsSkillBasic::addAttr() { append<TipsSkillAttr>(elementsWidth_); }
void TipsSkillBasic::addEffect() { append<TipsSkillEffect>(elementsWidth_); }
void TipsSkillBasic::addEffectAttr() { append<TipsSkillEffectAttr>(elementsWidth_); }
void TipsSkillBasic::addDesc() { append<TipsSkillDesc>(elementsWidth_); }

void TipsSkillBasic::addDetails() {
  addLine();
  addAttr();
  addLine();
  addEffect();
  // No addLine() before this one: the row draws its own line, and only when the skill has effects.
  addEffectAttr();
  addLine();
  addDesc();
}
