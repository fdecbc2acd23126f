/*
 * Reads one stage and picks, from its numbered enemies, the one that represents it.
 */
#include "model/story/InfoGuanqiaNpcData.h"

#include "platform/data/Strings.h"
#include "platform/data/Value.h"

namespace {

int shownEnemy(const Value& entry, bool isBoss) {
  const auto enemyAt = [&](int position) { return entry[concat("npc", position, "_id")].toInt(); };
  // A position named by the server wins, even over the boss rule: 2 reads npc2_id.
  if (const int position = entry["show_npc_pos"].toInt()) return enemyAt(position);
  if (isBoss && enemyAt(3) != 0) return enemyAt(3);
  // A boss stage tries the third enemy, then the second, and falls back to the first.
  if (isBoss && enemyAt(2) != 0) return enemyAt(2);
  return enemyAt(1);
}

}  // namespace

InfoGuanqiaNpcData::InfoGuanqiaNpcData(const Value& entry, bool isBoss)
    : sysQuanqiaID(entry["sys_guanqia_id"].toInt()),
      order(entry["order"].toInt()),
      groupType(entry["group_type"].toInt()),
      isPassed(entry["passed"].toInt() != 0),
      npcID(shownEnemy(entry, isBoss)) {}
