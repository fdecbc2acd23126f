/*
 * Looks a skill up by id and shows its record.
 */
#include "ui/icon/ItemSkillIDBox.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"

ItemSkillIDBox::ItemSkillIDBox(int skillId, double x, double y, int bigType, bool showBg, int quality)
    : ItemSkillTbBox(nullptr, x, y, bigType, showBg, {}, quality) {
  updateID(skillId);
}

void ItemSkillIDBox::updateID(int skillId) {
  // Kept even when no record is found, so `skillID` returns what was asked for while `id` returns
  // 0.
  skillId_ = skillId;
  updateTb(skillId >= 0 ? getTb<SkillTb>(skillId) : nullptr);
}

int ItemSkillIDBox::id() const { return skillTb() ? skillTb()->system_skill_id : 0; }
