/*
 * Reads one side's totals and then its fighters, each with its skills, into plain records. The
 * fighters keep the report's order, which InfoLoadData relies on when it fetches one by index.
 */
#include "model/battle/BattleStatistics.h"

#include "platform/data/Value.h"

namespace {

FighterStatistics readFighter(const Value& entry) {
  // Designated initializers must follow the order in which the members are declared; `skill` is
  // not among them and starts empty.
  FighterStatistics fighter{.id = entry["id"].toInt(),
                            .in_fight = entry["in_fight"].toInt() == 1,
                            .round = entry["round"].toInt(),
                            .user_power = entry["user_power"].toNumber(),
                            .pet_power = entry["pet_power"].toNumber()};
  for (const Value& skill : entry["skill"]) {
    fighter.skill.push_back({skill["skill_id"].toInt(), skill["use"].toInt(), skill["hurt"].toNumber()});
  }
  return fighter;
}

}  // namespace

BattleStatistics::BattleStatistics(const Value& side)
    : power_total(side["power_total"].toNumber()),
      hp_total(side["hp_total"].toNumber()),
      hurt_total(side["hurt_total"].toNumber()) {
  for (const Value& entry : side["dizi"]) dizi.push_back(readFighter(entry));
}
