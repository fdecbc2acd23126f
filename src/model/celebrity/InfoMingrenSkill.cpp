/*
 * Reads a skill's state and lesson conditions, and looks up the needed item's row on first
 * request.
 */
#include "model/celebrity/InfoMingrenSkill.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/skill/SkillTb.h"

InfoMingrenSkill::InfoMingrenSkill(const Value& data, int relationNeeded) : relationshipID(relationNeeded) {
  copyColumns(data, CopyRule::Direct,
              {{"id", id}, {"node", node}, {"color", color}, {"type", type}, {"exp", exp}, {"status", status}});
  // Needs the status copied above: a skill already learnt is not open to a lesson, whatever
  // "can_learn" says.
  isLearn = status == 0 && data["can_learn"]["need_relaion"].toInt() != 0;
  is_archive = data["is_archive"].toInt() == 1;
  needMatterID = data["learn_condition"]["need_matter"].toInt();
  skillTb = getTb<SkillTb>(id);
}

Ref<MatterTb> InfoMingrenSkill::needMatterTb() const {
  // A found row is kept for later calls; a failed lookup leaves the Ref empty and is tried again
  // next time.
  if (!neededItem_ && needMatterID != 0) neededItem_ = getTb<MatterTb>(needMatterID);
  return neededItem_;
}
