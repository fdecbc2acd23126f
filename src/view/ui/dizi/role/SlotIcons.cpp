/*
 * Sets up gear and skill icons from an item, with grade, colour and level falling back to 0 when
 * there is none.
 */
#include "view/ui/dizi/role/SlotIcons.h"

#include "ui/icon/ItemMatterTbBox.h"
#include "ui/icon/ItemSkillTbBox.h"

namespace {
constexpr int kFirstGlowingGrade = 9;
}  // namespace

void showGearIcon(ItemMatterTbBox& icon, Arg<const InfoDiziEquip> item) {
  const int grade = item ? item->duan : 0;
  icon.setTaozhuangVisible(true);
  icon.updateTb(item ? item->matterTb : nullptr);
  icon.setDuanVisible(true);
  icon.setDuan(grade);
  // Both branches are needed because a reused icon may still glow: grade 8 stops it, grade 9
  // starts it.
  if (grade >= kFirstGlowingGrade) {
    icon.playMC();
  } else {
    icon.stopMC();
  }
}

void showSkillIcon(ItemSkillTbBox& icon, Arg<const InfoDiziSkill> skill) {
  const Ref<SkillTb> row = skill ? skill->skillTb : nullptr;
  icon.updateTb(row);
  icon.updateBg(row ? row->colors : 0);
  icon.setChongVisible(true);
  icon.setChongNum(row ? row->level_init : 0);
}
