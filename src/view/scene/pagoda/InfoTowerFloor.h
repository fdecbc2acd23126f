// One floor of the pagoda as the lists send it: in floors mode a floor with its guardian, in secret-room mode a room
// with its holder. The tower's pages and the room dialog share these records, so the ticker's count of a holder's
// time shows everywhere.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct InfoTowerNpc {
  explicit InfoTowerNpc(const Value& npc);

  int icon_id;
  int color;
  std::string name;
  int sys_drop_id;
};

struct InfoTowerHolder {
  InfoTowerHolder() = default;
  explicit InfoTowerHolder(const Value& holder);
  // A pushed holder's own fields, without the award and time, which a push does not carry.
  void takeIdentity(const Value& pushed);

  int uid = 0;
  std::string zm_name;
  int level = 0;
  int icon_id = 0;
  double zhanli = 0;
  double pool_reward = 0;
  int grap_time = 0;  // Seconds left of the holder's current hour.
  int is_grap = 0;
};

struct InfoTowerFloor : RefCounted {
  InfoTowerFloor() = default;
  explicit InfoTowerFloor(const Value& record);
  static std::vector<Ref<InfoTowerFloor>> listOf(const Value& list);

  int level = 0;
  std::optional<int> floor_id;
  std::optional<InfoTowerNpc> npc;
  std::vector<std::string> alliance_user;
  double one_hour_award = 0;
  std::optional<InfoTowerHolder> info;

  // The award of the holder's current hour: a quarter of the hourly award for every full quarter of an hour held.
  static double heldAward(int grapTime, double oneHourAward);
};

using TowerList = std::vector<Ref<InfoTowerFloor>>;
