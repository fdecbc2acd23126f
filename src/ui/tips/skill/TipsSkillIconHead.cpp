/*
 * Lays out the skill's icon and name, then the way label, with the way icon directly after the
 * label's text.
 */
#include "ui/tips/skill/TipsSkillIconHead.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "platform/display/Bitmap.h"
#include "ui/icon/ItemSkillTbBox.h"
#include "ui/tips/skill/SkillTipParts.h"

void TipsSkillIconHead::fill(const Ref<SkillTb>& skill) {
  stack(make<ItemSkillTbBox>(skill, 0, 0, kIconSizeClass));
  const auto name = addName(skill->name(), RTools::getTipsTFColor(skill->colors));
  // Created without a parent, because the branches below either stack it or place it beside the
  // icon.
  const auto label = RTextField::label({}, Lan::t(SkillTipParts::kWayLabel), {.color = RTipsData::COLOR_TXT_ORANGE});
  if (isNarrow()) {
    stackLine();
    stack(label);
  } else {
    // Below a name that wraps onto a second line.
    addChild(label, {kSecondLineBesideIcon.x, std::max(kSecondLineBesideIcon.y, name->textHeight())});
  }
  // Measured from the label's position, so it has to come after the label is in place.
  addChild(SkillTipParts::makeWayIcon(*skill), label->position() + Point(label->textWidth(), 0));
}
