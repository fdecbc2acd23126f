/*
 * Fills a fighter from a data record and converts between it and a disciple's list record.
 * parseData sets the whole fighter, while the update methods keep an id and its table row, or the
 * skill map and the three skill fields, in step. None of these methods emits DATA_CHANGE itself.
 */
#include "view/scene/rescuegirls/model/VoXiake.h"

#include <cmath>

#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/skill/XinfaTb.h"
#include "platform/data/Strings.h"

namespace rescuegirls {

// Null data leaves the fields as they are, so a fighter built without data keeps its defaults and
// has a null petInfo. Any other data gives it a petInfo, an empty one where the record has no pet.
void VoXiake::parseData(const Value& data) {
  if (data.isNull()) return;
  owner_id = data["owner_id"].toInt();
  uid = data["uid"].toInt();
  id = data["id"].toInt();
  isGY = owner_id != uid;
  cur_hp = data["cur_hp"].toInt();
  hp_all = data["hp"].toInt();
  level = data["level"].toInt();
  rate = data["rate"].toInt();
  power = data["power"].toInt();
  colors = data["colors"].toInt();
  petInfo = make<VoPetInfo>(data["pet"].isObject() ? data["pet"] : Value());
  pet_id = petInfo->pet_id;
  updateSkill(data["skill"]);
  updateXinfaTb(data["xinfa"].toInt());
  user_npc_name = data["user_npc_name"].toString();
  zm_name = data["zm_name"].toString();
  user_npc_id = data["user_npc_id"].toInt();
  pos_id = data["pos_id"].toInt();
  is_stop = data["is_stop"].toInt();
  icon_id = data["icon_id"].toInt();
  updateNpcTb(data["system_npc_id"].toInt());
}

std::string VoXiake::busts() const { return concat("assets/images/npc/busts/", icon_id, ".png"); }

void VoXiake::updateNpcTb(int sysNpcId) {
  system_npc_id = sysNpcId;
  npcTb = TbResourceManager::getTb<NPCTb>(sysNpcId);
}

void VoXiake::updateXinfaTb(int xinfaId) {
  xinfa_id = xinfaId;
  xinfaTb = TbResourceManager::getTb<XinfaTb>(xinfaId);
}

// Any position other than 2 or 3 falls back to skill_1, so callers check the range first.
int& VoXiake::skillAt(int position) {
  if (position == 2) return skill_2;
  if (position == 3) return skill_3;
  return skill_1;
}

Ref<VoSkill> VoXiake::skillRecord(int position) const {
  const auto found = skillListHash.find(position);
  return found == skillListHash.end() ? nullptr : found->second;
}

void VoXiake::updateSkill(const Value& list) {
  skill_1 = skill_2 = skill_3 = 0;
  skillListHash.clear();
  if (list.isNull()) return;
  for (const Value& each : list) {
    const auto skill = make<VoSkill>(each);
    skillListHash[skill->pos_id] = skill;
    // Without the range check, a skill at position 0 or 4 would overwrite skill_1. The map keeps
    // it all the same.
    if (skill->pos_id >= 1 && skill->pos_id <= 3) skillAt(skill->pos_id) = skill->systemSkillID;
  }
}

void VoXiake::takeDisciple(const VoNpc& disciple) {
  icon_id = disciple.icon_id;
  power = disciple.power;
  level = disciple.level;
  colors = disciple.colors;
  rate = disciple.rate;
  user_npc_id = disciple.user_npc_id;
  user_npc_name = disciple.user_npc_name;
  updateNpcTb(disciple.system_npc_id);
  cur_hp = hp_all = 1;
}

Ref<VoNpc> VoXiake::toNpc() const {
  const auto record = make<VoNpc>();
  record->user_npc_id = user_npc_id;
  record->updateNpcTb(system_npc_id);
  record->colors = colors;
  record->icon_id = icon_id;
  record->rate = rate;
  record->level = level;
  record->user_npc_name = user_npc_name;
  record->power = power;
  return record;
}

// The sum is cut towards zero: power 1000 with a pet of 255 at a pet_rate of 0.5 gives 1127.
int VoXiake::allPower() const {
  if (!petInfo) return power;
  return static_cast<int>(std::trunc(power + petInfo->power * pet_rate));
}

}  // namespace rescuegirls
