#include "ui/tips/skill/TipsSkillIconHead.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "platform/display/Bitmap.h"
#include "ui/icon/ItemSkillTbBox.h"
#include "ui/tips/skill/SkillTipParts.h"

void TipsSkillIconHead::fill(const Ref<SkillTb>& skill) {
  stack(make<ItemSkillTbBox>(skill, 0, 0, kIconSizeClass));
  addName(skill->name(), RTools::getTipsTFColor(skill->colors));
  const auto label = RTextField::label({}, Lan::t(SkillTipParts::kWayLabel), {.color = RTipsData::COLOR_TXT_ORANGE});
  if (isNarrow()) {
    stackLine();
    stack(label);
  } else {
    addChild(label, kSecondLineBesideIcon);
  }
  addChild(SkillTipParts::makeWayIcon(*skill), label->position() + Point(label->textWidth(), 0));
}
