/*
 * Builds a fighter from its entry in the head and joins it with table rows, which supply its
 * power, animation, inner art and skills. update() later overwrites the values that a bout brings
 * along. It leaves isDie alone, which InfoPKBattleData::markFallen sets.
 */
#include "model/battle/InfoNPCData.h"

#include "model/battle/InfoBattleData.h"
#include "model/battle/ReportReading.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/skill/SkillTb.h"
#include "model/tb/skill/XinfaTb.h"

namespace {

constexpr int kPlayerFigure = 1;  // A row of this type looks like the icon that its player chose.

}  // namespace

InfoNPCData::InfoNPCData(const Value& fighter)
    : iconID(assetName(fighter["icon_id"])), skillRate(fighter["skill_rate"].toInts()) {
  copyColumns(fighter, CopyRule::Direct,
              {{"name", name},
               {"id", id},
               {"hp", hp},
               {"order", order},
               {"level", level},
               {"type", type},
               {"sys_npc_id", sysNpcID},
               {"color", color},
               {"defense", defense},
               {"attack", attack},
               {"bone", bone},
               {"shenfa", shenfa},
               {"in_force", inForce},
               {"rate", rate},
               {"position", position},
               {"extra_hp", extra_hp}});
  // update() overwrites hp, so the starting life is kept apart.
  zsHP = hp;
  if (const auto row = getTb<NPCTb>(sysNpcID)) {
    power = row->power;
    actionName = row->type == kPlayerFigure ? iconID : row->action_name;
  }
  // An id of 0 or below means no inner art: the table is not asked and the Ref stays empty.
  if (const int art = fighter["xinfa"].toInt(); art > 0) xinfa = getTb<XinfaTb>(art);
  // The head lists bare ids, so each is wrapped in an object of the shape that InfoBuffData reads.
  // It has one stack and zero amounts, so hpChange() gives 0.
  for (const int buff : fighter["special_buff"].toInts()) {
    specialBuff.emplace_back(Value::object({{"id", buff}, {"num", 1}, {"value_abs", 0}, {"value_percent", 0}}), "");
  }
  // A skill without a row still takes its place, so indexes match the report's list.
  for (const int skill : fighter["skill"].toInts()) skillList.push_back(getTb<SkillTb>(skill));
}

InfoNPCData::~InfoNPCData() = default;

void InfoNPCData::update(const InfoNpc& state) {
  maxHp = state.maxHp;
  hp = state.hp;
  zhenqi = state.zhenqi;
  maxZhenqi = state.maxZhenqi;
  isNew = state.isNew;
}
