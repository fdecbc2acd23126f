/*
 * Builds a battle from a report and refuses one that cannot be replayed: the constructor throws at
 * the first fault, and parse() logs it and returns null. The head is read before the bouts,
 * because both fighters of each bout are looked up in it. markFallen() later works out who is down
 * when a given bout begins.
 */
#include "model/battle/InfoPKBattleData.h"

#include <algorithm>

#include "model/battle/ReportReading.h"
#include "platform/base/Log.h"
#include "platform/data/Strings.h"

Ref<InfoPKBattleData> InfoPKBattleData::parse(const Value& report) {
  try {
    return make<InfoPKBattleData>(report);
  } catch (const MalformedReport& fault) {
    Log::line(concat("A battle report is malformed: ", fault.what()));
    return nullptr;
  }
}

InfoPKBattleData::InfoPKBattleData(const Value& report)
    : loadData(requiredPart(report, "load_data")),
      result(report["result"]),
      award(report["award"]),
      version(loadData.version) {
  // InfoBattleResult does not check what it reads, so the test for "hp" stands here.
  requiredPart(report["result"], "hp");
  for (const Value& source : requiredPart(report, "battle_data")) {
    const InfoBattleData& bout = battleData.emplace_back(source);
    if (!recordOf(bout.leftNpcInfo) || !recordOf(bout.rightNpcInfo)) throw MalformedReport("a fighter is unknown");
  }
}

void InfoPKBattleData::markFallen(int boutIndex) {
  // Starts afresh on each call, so bouts may be visited in any order, backwards too.
  for (const auto& fighter : loadData.npcList) fighter->isDie = false;
  if (boutIndex <= 0) return;

  const InfoBattleData& bout = battleData.at(boutIndex);
  // A side's list counts only when the left fighter has one as well; otherwise the loop at the end
  // decides.
  const auto isListed = [&](int side) { return bout.leftNpcInfo.notDieList && bout.fighter(side).notDieList; };
  for (const auto& fighter : loadData.npcList) {
    if (!isListed(fighter->order)) continue;
    fighter->isDie = std::ranges::count(*bout.fighter(fighter->order).notDieList, fighter->id) == 0;
  }
  // Without a list of those who stand: the side that has just lost a fighter opens the next bout.
  for (int index = 1; index <= boutIndex; ++index) {
    // If bout 2 has isLeft set and no lists, the left fighter of bout 1 is marked. Starting from
    // bout 1 gathers the earlier losses too.
    const int side = battleData[index].isLeft ? 0 : 1;
    if (!isListed(side)) recordOf(battleData[index - 1].fighter(side))->isDie = true;
  }
}
