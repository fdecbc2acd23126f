/*
 * Turns the battle's entry answer into typed records and keeps them up to date. The InfoABPanel
 * constructor fills the cities, the top alliances, the player's own record and the member lists,
 * and later pushes go through the update methods, which change the same maps in place. Between
 * pushes, countUpdate lowers the running cooldowns by one per call, and the next record overwrites
 * whatever they have reached. The list getters sort copies or pointers, so the stored order is not
 * touched.
 */
#include "view/scene/allianceBattle/InfoABPanel.h"

#include <algorithm>

namespace {

// A city's entry, whether the cities come keyed by their ids or as a list.
const Value& cityEntry(const Value& cities, int id) {
  // An object is looked up by the id as text, so city 3 is under "3"; a list is searched by
  // city_id.
  if (cities.isObject()) return cities[std::to_string(id)];
  for (const Value& entry : cities) {
    if (entry["city_id"].toInt() == id) return entry;
  }
  // The function returns a reference, so a miss also has to hand back something from the container
  // rather than a local value.
  return cities["none"];
}

}  // namespace

// Each field is assigned on each call, so a record has to be whole: a key it lacks does not keep
// its earlier value.
void InfoABCity::update(const Value& r) {
  city_id = r["city_id"].toInt();
  alliance_id = r["alliance_id"].toInt();
  total_num = r["total_num"].toInt();
  max_num = r["max_num"].toInt();
  city_state = r["city_state"].toInt();
  state_cd = r["state_cd"].toInt();
  city_color = r["city_color"].toInt();
  color_cd = r["color_cd"].toInt();
  color_add_user_rank = r["color_add_user_rank"].toInt();
  color_add_alliance_rank = r["color_add_alliance_rank"].toInt();
  city_add_attr = r["city_add_attr"].toInt();
  // Derived here so that it cannot drift from city_add_attr; 1250 gives 12.
  num_city_add_attr = percentOf(city_add_attr);
  last_win_uid = r["last_win_uid"];
  last_state_time = r["last_state_time"];
  last_color_time = r["last_color_time"];
}

// Kept apart from updateOther so that the cooldowns can be set without moving city_id into
// prev_city_id.
void InfoABMy::updateCD(const Value& r) {
  fight_cd = r["fight_cd"].toInt();
  add_city_attr_cd = r["add_city_attr_cd"].toInt();
}

void InfoABMy::updateOther(const Value& r) {
  uid = r["uid"].toInt();
  zm_icon = r["zm_icon"].toInt();
  zm_name = r["zm_name"].toString();
  alliance_id = r["alliance_id"].toInt();
  attr_add = r["attr_add"].toInt();
  last_battle_time = r["last_battle_time"];
  last_add_city_attr_time = r["last_add_city_attr_time"];
  battle_rank = r["battle_rank"].toInt();
  power_point = r["power_point"].toInt();
  num_attr_add = percentOf(attr_add);
  // Must run before city_id is overwritten. With city 3 held, a record saying 0 gives prev_city_id
  // 3 and city_id 0, which the defeat dialog reads as a fallen city; a second record saying 0
  // makes both 0, which it reads as a lost attack.
  prev_city_id = city_id;
  city_id = r["city_id"].toInt();
}

// Both counters stop at zero, which other code tests for as "no cooldown".
void InfoABMy::countUpdate() {
  if (add_city_attr_cd > 0) --add_city_attr_cd;
  if (fight_cd > 0) --fight_cd;
}

void InfoABTopAlliance::update(const Value& r) {
  alliance_id = r["alliance_id"].toInt();
  alliance_name = r["alliance_name"].toString();
  alliance_level = r["alliance_level"].toInt();
  total_apply = r["total_apply"].toInt();
  apply_rank = r["apply_rank"].toInt();
  battle_rank = r["battle_rank"].toInt();
  get_award = r["get_award"].toInt();
}

InfoABCityMember::InfoABCityMember(const Value& r)
    : uid(r["uid"].toInt()),
      zm_icon(r["zm_icon"].toInt()),
      alliance_id(r["alliance_id"].toInt()),
      city_id(r["city_id"].toInt()),
      attr_add(r["attr_add"].toInt()),
      power_point(r["power_point"].toInt()),
      zm_name(r["zm_name"].toString()),
      last_battle_time(r["last_battle_time"]) {}

InfoABAllEndAward::InfoABAllEndAward(const Value& r)
    : battle_rank(r["battle_rank"].toInt()),
      rank_in_all(r["rank_in_all"].toInt()),
      alliance_id(r["alliance_id"].toInt()),
      my_drop(r["my_drop"]),
      top_drop(r["top_drop"]) {
  for (const Value& entry : r["alliance_top_award"]) {
    // The braces fill AllianceAward in the order its members are declared; swapping two of the
    // integers would still compile.
    alliance_top_award.push_back({entry["alliance_id"].toInt(), entry["alliance_rank"].toInt(),
                                  entry["battle_rank"].toInt(), entry["alliance_name"].toString(),
                                  entry["alliance_top_drop"]});
  }
  for (const Value& entry : r["my_alliance"]) {
    my_alliance.push_back({entry["rank_in_alliance"].toInt(), entry["battle_rank"].toInt(), entry["add_honor"].toInt(),
                           entry["zm_name"].toString()});
  }
  // Copies out the standing of the player's own alliance. If it is not in the list, both fields
  // stay 0.
  for (const auto& entry : alliance_top_award) {
    if (entry.alliance_id != alliance_id) continue;
    my_alliance_rank = entry.alliance_rank;
    my_alliance_jifen = entry.battle_rank;
    break;
  }
}

InfoABPanel::InfoABPanel(const Value& a) {
  // Goes by id, not by what the answer holds, so all_city has ids 1 to 5 from here on, even where
  // a city has no record.
  for (int id = 1; id <= kCities; ++id) {
    const Value& record = cityEntry(a["all_city"], id);
    if (auto found = all_city.find(id); found != all_city.end()) {
      found->second.update(record);
    } else {
      all_city.emplace(id, InfoABCity(record));
    }
  }
  updateAllianceList(a["top8_alliance"]);
  // The member initializer has already built my_info from an empty Value, so this is its second
  // update, and prev_city_id takes the city from that first one.
  my_info.update(a["my_info"]);
  // The keys are city ids as text and must begin with a number, as std::stoi throws otherwise.
  for (const std::string& key : a["all_member"].keys()) updateCityMemberList(std::stoi(key), a["all_member"][key]);
  now_time = a["now_time"].toNumber();
  const Value& para = a["para"];
  // Without these parameters the limits, prices and protection time keep their defaults.
  if (para.isContainer() && !para.empty()) {
    max_add_attr = para["max_add_attr"].toInt();
    per_add_attr = para["per_add_attr"].toInt();
    num_max_add_attr = percentOf(max_add_attr);
    num_per_add_attr = percentOf(per_add_attr);
    support_add_rank = para["support_add_rank"].toInt();
    support_need_source = para["support_need_source"];
    clear_need_source = para["clear_need_source"];
    protect_time = para["protect_time"].toInt();
  }
  clear_cd_matter = a["clear_cd_matter"].toInt();
  start_cd = a["start_cd"].toInt();
  state = a["state"].toInt();
  sec = a["sec"].toInt();
  alliance_id = a["alliance_id"].toInt();
  alliance_name = a["alliance_name"].toString();
  win_add_alliance_rank = a["win_add_alliance_rank"];
  win_add_user_rank = a["win_add_user_rank"];
}

// One tick for the whole snapshot. A city's color_cd and now_time are not counted here and stay as
// received.
void InfoABPanel::countUpdate() {
  my_info.countUpdate();
  if (start_cd > 0) --start_cd;
  if (sec > 0) --sec;
  for (auto& [id, city] : all_city) city.countUpdate();
}

// The pointers lead into top8_alliance, whose nodes stay put when others are added, but they must
// not outlive the panel. Equal points keep the map's order: alliances 4 and 9 with 300 each come
// out as 4, 9.
std::vector<const InfoABTopAlliance*> InfoABPanel::getAllianceList() const {
  std::vector<const InfoABTopAlliance*> list;
  for (const auto& [id, alliance] : top8_alliance) list.push_back(&alliance);
  std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->battle_rank > b->battle_rank; });
  return list;
}

std::vector<InfoABCityMember> InfoABPanel::getMemberList(int city_id) const {
  std::vector<InfoABCityMember> list;
  // Uses find because operator[] would insert an entry and cannot be called in a const method; a
  // city without an entry gives an empty list.
  if (auto found = all_member.find(city_id); found != all_member.end()) list = found->second;
  std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.power_point > b.power_point; });
  return list;
}

void InfoABPanel::updateCityInfo(const Value& record) {
  // A record for an id outside the map is dropped, so a push cannot add a sixth city.
  if (auto found = all_city.find(record["city_id"].toInt()); found != all_city.end()) found->second.update(record);
}

// Merges by alliance_id: known alliances are updated, new ones added, and those the list leaves
// out remain.
void InfoABPanel::updateAllianceList(const Value& list) {
  for (const Value& entry : list) {
    const int id = entry["alliance_id"].toInt();
    if (auto found = top8_alliance.find(id); found != top8_alliance.end()) {
      found->second.update(entry);
    } else {
      top8_alliance.emplace(id, InfoABTopAlliance(entry));
    }
  }
}

// An add appends without looking for the uid. A removal needs only the uid in the record, erases
// the first match and does nothing when there is none.
void InfoABPanel::updateCityMember(int city_id, const Value& record, bool isAdd) {
  auto& members = all_member[city_id];
  if (isAdd) {
    members.emplace_back(record);
    return;
  }
  const int uid = record["uid"].toInt();
  const auto found = std::find_if(members.begin(), members.end(), [uid](auto& m) { return m.uid == uid; });
  if (found != members.end()) members.erase(found);
}

// Replaces the city's members outright, unlike the merge in updateAllianceList; an empty list
// empties the city.
void InfoABPanel::updateCityMemberList(int city_id, const Value& list) {
  auto& members = all_member[city_id];
  members.clear();
  for (const Value& entry : list) members.emplace_back(entry);
}

const InfoABCity* InfoABPanel::city(int id) const {
  const auto found = all_city.find(id);
  return found == all_city.end() ? nullptr : &found->second;
}

const InfoABTopAlliance* InfoABPanel::alliance(int id) const {
  const auto found = top8_alliance.find(id);
  return found == top8_alliance.end() ? nullptr : &found->second;
}

// Both levels are keyed by numbers as text: city 3 at colour 2 reads table["3"]["2"].
int InfoABPanel::winTable(const Value& table, int cityId, int color) {
  return table[std::to_string(cityId)][std::to_string(color)].toInt();
}
