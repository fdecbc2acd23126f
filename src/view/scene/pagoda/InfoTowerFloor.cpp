/*
 * Turns the server's tower lists into shared InfoTowerFloor records and works out what a room's
 * holder has earned so far. listOf builds one record per entry, and the constructors read its
 * fields out of the loosely typed Value. A part the entry lacks stays unset, so callers must test
 * floor_id, npc and info before use.
 */
#include "view/scene/pagoda/InfoTowerFloor.h"

#include <cmath>

namespace {

constexpr int kHour = 3600, kQuarter = 900;

// An empty object counts as no holder, so info stays unset for it.
bool holds(const Value& info) { return info.isObject() && !info.empty(); }

}  // namespace

InfoTowerNpc::InfoTowerNpc(const Value& npc)
    : icon_id(npc["icon_id"].toInt()),
      color(npc["color"].toInt()),
      name(npc["name"].toString()),
      sys_drop_id(npc["sys_drop_id"].toInt()) {}

InfoTowerHolder::InfoTowerHolder(const Value& holder)
    : uid(holder["uid"].toInt()),
      zm_name(holder["zm_name"].toString()),
      level(holder["level"].toInt()),
      icon_id(holder["icon_id"].toInt()),
      zhanli(holder["zhanli"].toNumber()),
      pool_reward(holder["pool_reward"].toNumber()),
      grap_time(holder["grap_time"].toInt()),
      is_grap(holder["is_grap"].toInt()) {}

void InfoTowerHolder::takeIdentity(const Value& pushed) {
  uid = pushed["uid"].toInt();
  zm_name = pushed["zm_name"].toString();
  level = pushed["level"].toInt();
  icon_id = pushed["icon_id"].toInt();
  zhanli = pushed["zhanli"].toNumber();
}

InfoTowerFloor::InfoTowerFloor(const Value& record)
    : level(record["level"].toInt()), one_hour_award(record["one_hour_award"].toNumber()) {
  if (record.has("floor_id")) floor_id = record["floor_id"].toInt();
  if (record["npc"].isObject()) npc.emplace(record["npc"]);
  for (const Value& user : record["alliance_user"]) alliance_user.push_back(user["name"].toString());
  if (holds(record["info"])) info.emplace(record["info"]);
}

TowerList InfoTowerFloor::listOf(const Value& list) {
  TowerList floors;
  for (const Value& record : list) floors.push_back(make<InfoTowerFloor>(record));
  return floors;
}

// The quarter's share is rounded down before it is multiplied: with 1000 seconds left and an
// hourly award of 50, (3600 - 1000) / 900 gives 2 quarters of 12, so 24. A whole hour gives 48,
// not 50.
double InfoTowerFloor::heldAward(int grapTime, double oneHourAward) {
  const int quarters = (kHour - grapTime) / kQuarter;
  return quarters * std::floor(oneHourAward / 4);
}
