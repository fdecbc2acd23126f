/*
 * Fills the inn record from an info answer. The constructor reads the flags itself and hands each
 * remaining part but the rooms to an update method, which can also be called later with a newer
 * part alone. The number of guests is always taken from the list held here, not from the answer.
 */
#include "model/hotel/InfoHotellData.h"

#include <algorithm>

InfoHotellData::InfoHotellData(const Value& content) {
  tequan = content["tequan"].toInt() > 0;
  steward_status = content["steward_status"].toInt();
  tequan_steward = content["tequan_steward"].toInt() > 0;
  updateBasic(content["base_info"]);
  for (const Value& room : content["room_list"]) roomList.emplace_back(room);
  updateNpcList(content["npc_list"]);
  updataFriend(content["friend"]);
}

void InfoHotellData::updateBasic(const Value& base) {
  level = base["inn_level"].toInt();
  exp = base["inn_exp"].toInt();
  maxExp = base["inn_next_exp"].toInt();
  maxNpc = base["inn_max_npc_num"].toInt();
  nextReflashTimer = base["next_reflash_time"].toString();
  nextReflashGold = base["next_reflash_gold"].toInt();
  todayAllSilver = base["today_all_silver"].toInt();
  isOpenRoom = base["open_room_can_open"].toBool();
  openRoomGold = base["open_room_need_gold"].toInt();
  openRoomVip = base["open_room_need_vip_level"].toInt();
  isOpen3 = base["is_new"].toBool();
  // In the constructor the guests are not read yet, so this gives 0 until updateNpcList runs; on a
  // later call it restates the size of the list that was kept.
  npcNum = static_cast<int>(npcList.size());
}

void InfoHotellData::updateNpcList(const Value& guests) {
  // Null keeps the present guests and their number, while an empty list clears both.
  if (guests.isNull()) return;
  npcList.clear();
  for (const Value& guest : sortedGuests(guests)) npcList.emplace_back(guest);
  npcNum = static_cast<int>(npcList.size());
}

void InfoHotellData::updataFriend(const Value& gifts) {
  // Anything but a filled container is stored as null, so one null test tells whether there are
  // gifts.
  friend_ = gifts.isContainer() && !gifts.empty() ? gifts : Value::null();
}

Value::List sortedGuests(const Value& guests) {
  Value::List list = guests.toList();
  // Stable, so that guests of one grade keep the order of the answer: grades 3, 7, 3 become 7, 3,
  // 3 with the first 3 still ahead.
  std::ranges::stable_sort(list,
                           [](const Value& a, const Value& b) { return a["colors"].toInt() > b["colors"].toInt(); });
  return list;
}
