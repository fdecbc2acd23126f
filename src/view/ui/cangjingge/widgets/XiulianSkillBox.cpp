/*
 * Fits one strip entry to a skill icon. showData() fetches the record, copies the entry's own
 * figures onto it and gives it to the icon, which is built for the first entry and reused for
 * later ones.
 */
#include "view/ui/cangjingge/widgets/XiulianSkillBox.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemSkillTbBox.h"

namespace {

constexpr Point kIconAt{15, 0};

}  // namespace

XiulianSkillBox::XiulianSkillBox() { setMouseClick(true); }

void XiulianSkillBox::showData() {
  if (isNull()) return;
  const Ref<InfoSkillEntry>& entry = data();
  skillTb_ = getTb<SkillTb>(entry->skillId());
  if (skillTb_) {
    // The record is looked up by id alone; level, quality and position are the entry's and have to
    // be on it before the icon gets it.
    skillTb_->level_init = entry->level;
    skillTb_->colors = entry->colors;
    skillTb_->position = entry->position;
  }
  if (!icon_) {
    icon_ = addAt<ItemSkillTbBox>(kIconAt, skillTb_, 0, 0, 1, true);
    icon_->setChongVisible(true);
  } else {
    icon_->updateTb(skillTb_);
  }
  setnum(entry->level);
  showSelect();
}

void XiulianSkillBox::setnum(int level) {
  if (!icon_) return;
  // The record follows the number shown, so that skillTb() reports the same level.
  if (skillTb_) skillTb_->level_init = level;
  icon_->setChongNum(level, 1);
  // A skill at level 0 shows no number.
  if (icon_->chongText()) icon_->chongText()->setVisible(level >= 1);
}

void XiulianSkillBox::updateSkill(int skillId) {
  skillTb_ = getTb<SkillTb>(skillId);
  if (icon_) icon_->updateTb(skillTb_);
}

void XiulianSkillBox::showSelect() {
  // The chosen skill shows already: a tap on it would change nothing, and a press on it still drags the strip.
  setMouseEvent(!select(), InputOff::kChosen);
  if (icon_) icon_->setSelect(select());
}
