/*
 * Adds the groups of a skill tooltip as panel entries, one method to a group, called in the order
 * in which they should appear. The groups below the heading open with a line of their own.
 * Labelled values go through addLabelled, which joins the label and its picture or text into a
 * single row object.
 */
#include "ui/tips/skill/SkillTipsBasicData.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/rtools/Lookups.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/display/Bitmap.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/tips/skill/SkillTipParts.h"

using namespace SkillTipParts;

namespace {

// The panel leaves a wide gap above each object; these pull the lines closer together.
constexpr double kLabelY = -10, kEnergyY = -2, kDigitsY = -8, kEffectsTitleY = -5, kEffectIconsY = -9;

}  // namespace

void SkillTipsBasicData::addHead2() {
  addHeading(info->icon_url(), info->name(), RTools::getTipsTFColor(info->colors));
}

void SkillTipsBasicData::addType() {
  addLine(0);
  addLabelled(kWayLabel, COLOR_TXT_ORANGE, kLabelY, makeWayIcon(*info), {kLabelGap, kLabelY});
}

void SkillTipsBasicData::addAttr() {
  addLine(0);
  addParagraph(Lan::t(kAttributesTitle), COLOR_TXT_ORANGE);
  addLabelled(kLevelLabel, COLOR_TXT_YELLOW, kLabelY,
              RTextField::label({}, levelText(*info), {.color = COLOR_TXT_WHITE}), {kLabelGap, kLabelY});
  addLabelled(kEnergyLabel, COLOR_TXT_YELLOW, kLabelY, makeEnergyIcons(*info), {kLabelGap, kEnergyY});
  addLabelled(kElementsLabel, COLOR_TXT_YELLOW, kLabelY, make<CBmpNumEasy>(RTools::getSkillWuxing(info->colors)),
              {kLabelGap, kDigitsY});
}

void SkillTipsBasicData::addEffect() {
  addLine(0);
  addParagraph(Lan::t(kEffectTitle), COLOR_TXT_ORANGE);
  addParagraph(info->desc_effect());
}

void SkillTipsBasicData::addEffectAttr() {
  // Returns before the line is added, so a skill without effects leaves no empty group.
  if (info->effect.empty()) return;
  addLine(0);
  // No gap is asked for here: the icons start right at the label's end.
  addLabelled(kEffectIconsTitle, COLOR_TXT_ORANGE, kEffectsTitleY, makeEffectIcons(*info), {0, kEffectIconsY});
}

void SkillTipsBasicData::addDesc() {
  addLine(0);
  addParagraph(info->description(), COLOR_TXT_YELLOW);
}

void SkillTipsBasicData::addLabelled(uint32_t text, uint32_t color, double y, Ref<DisplayObject> value, Point valueAt) {
  const auto row = make<RSprite>();
  const auto label = row->addLabel({0, y}, Lan::t(text), {.color = color});
  // A label 60 wide and a valueAt.x of 20 put the value at x 80, so it moves along with the length
  // of the translated text.
  row->addChild(std::move(value), valueAt + Point(label->textWidth(), 0));
  addDisplayobject(row, kMargin);
}
