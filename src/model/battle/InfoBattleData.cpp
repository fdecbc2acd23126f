/*
 * Reads a bout, whose entry 0 holds the two fighters' states and whose other entries are its small
 * rounds. Each round becomes a list of action groups, and a fighter that is no object or a group
 * without its skills ends the reading with MalformedReport.
 */
#include "model/battle/InfoBattleData.h"

#include "model/battle/ReportReading.h"
#include "platform/data/Value.h"

InfoNpc::InfoNpc(const Value& state, int side)
    : id(state["id"].toInt()),
      order(side),
      maxHp(state["hp_full"].toNumber()),
      hp(state["hp_balance"].toNumber()),
      zhenqi(state["zhenqi_balance"].toNumber()),
      maxZhenqi(state["zhenqi_full"].toNumber()),
      first_attack(state["first_attack"].toInt()),
      noXinFa(state["no_xinfa"].toInt() == 1),
      isNew(state["is_new"].toInt() == 1),
      specialBuff(state["special_buff"].toInt()) {
  if (!state.isObject()) throw MalformedReport("a bout lacks a fighter");
  // Without a list the optional stays unset, which InfoPKBattleData::markFallen treats differently
  // from a list. For fighter 2, a left_id of [4, 7] becomes 4, 7, 2.
  if (state["left_id"].isContainer()) {
    notDieList = state["left_id"].toInts();
    notDieList->push_back(id);
  }
}

InfoRoundData::InfoRoundData(const Value& group) : order(group["order"].toInt()), f(group["f"].toInt()) {
  for (const Value& action : requiredPart(group, "skill")) skillList.emplace_back(action);
}

InfoBattleData::InfoBattleData(const Value& bout)
    : leftNpcInfo(bout[0][0], 0), rightNpcInfo(bout[0][1], 1), isLeft(leftNpcInfo.first_attack == 1) {
  for (const auto& [index, round] : bout.entries()) {
    if (index == "0") continue;
    SmallRound& groups = roundList.emplace_back();
    // A round may be a single group instead of a list of groups; its own "skill" member tells the
    // two apart. Both end up as a SmallRound.
    if (round.has("skill")) {
      groups.emplace_back(round);
    } else {
      for (const Value& group : round) groups.emplace_back(group);
    }
  }
}
