/*
 * Reads a skill record into fields and takes the required player level from the skill's table row.
 */
#include "view/scene/rescuegirls/model/VoSkill.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"

namespace rescuegirls {

void VoSkill::update(const Value& data) {
  if (data.isNull()) return;
  systemSkillID = data["system_skill_id"].toInt();
  systemSkillNode = data["system_skill_node"].toInt();
  needSmart = data["need_smart"].toInt();
  // A missing or zero position keeps the earlier one: after 3, an update with 0 still leaves 3.
  if (data.has("position") && data["position"].toInt() != 0) position = data["position"].toInt();
  if (data.has("rate")) rate = data["rate"].toInt();
  id = data["id"].toInt();
  need_zhenqi = data["need_zhenqi"].toInt();
  exp = data["exp"].toInt();
  colors = data["colors"].toInt();
  level = data["level"].toInt();
  pos_id = data["pos_id"].toInt();
  skillTb = TbResourceManager::getTb<SkillTb>(systemSkillID);
  // Without a table row the required level keeps its earlier value.
  if (skillTb) need_user_level = skillTb->need_user_level;
}

}  // namespace rescuegirls
