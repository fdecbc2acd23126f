/*
 * Turns table rows and server replies into the lists that the trait dialogs show. Traits and
 * candidates are sorted as they are read, while entries to disperse keep the order in which they
 * arrive, cards before heroes.
 */
#include "model/xiake/TraitRecords.h"

#include <algorithm>

#include "model/tb/TbResourceManager.h"

namespace {

constexpr int64_t kPriceFactor = 25;   // Comprehending a trait costs so many times its points.
constexpr int kMostCardsListed = 999;  // Of one kind: each gets a box, so a wild count must not be believed.

}  // namespace

std::vector<TraitRow> TraitRow::all() {
  std::vector<TraitRow> rows;
  for (const Value& row : TbResourceManager::getSQL("SELECT * FROM t_system_buff WHERE is_teji = 1 AND color > 0")) {
    // The factor is 64 bits wide, so the product is too: 40 points cost 1000.
    rows.push_back({row["id"].toInt(), row["name"].toString(), row["description"].toString(), row["icon_id"].toInt(),
                    row["color"].toInt(), row["get_point"].toInt() * kPriceFactor});
  }
  std::ranges::stable_sort(rows, std::greater(), &TraitRow::costPoint);
  return rows;
}

TraitCandidate::TraitCandidate(const Value& source)
    : InfoXiakeNpc(source), zhanli(source["zhanli"].toNumber()), position(source["position"].toInt()) {}

TraitOffer::TraitOffer(const Value& content) {
  for (const Value& hero : content["npc_list"]) candidates.emplace_back(hero);
  // Pairs compare by position first, so positions 0, 3, 1 are listed as 3, 1, 0, and power decides
  // only between equal positions.
  std::ranges::stable_sort(candidates, std::greater(),
                           [](const TraitCandidate& hero) { return std::pair(hero.position, hero.zhanli); });
  // With no buff_info the terms stay unset.
  if (const Value& info = content["buff_info"]; !info.empty()) {
    terms = {info["id"].toInt(), info["name"].toString(), info["skill_point"].toInt(), info["cost_silver"].toNumber()};
  }
}

std::vector<Ref<DispersalEntry>> DispersalEntry::listOf(const Value& content) {
  std::vector<Ref<DispersalEntry>> entries;
  for (const Value& group : content["card_info"]) {
    // A group of three cards gives three separate entries; a count of zero or less gives none.
    for (int held = std::min(group["num"].toInt(), kMostCardsListed); held > 0; --held)
      entries.push_back(make<DispersalEntry>(group));
  }
  for (const Value& source : content["res"]) entries.push_back(make<DispersalEntry>(source));
  return entries;
}

DispersalEntry::DispersalEntry(const Value& source) {
  // The presence of user_npc_id tells a hero from a card; hero stays unset for a card, which is
  // what isCard tests.
  if (source.has("user_npc_id")) {
    id = hero.emplace(source).npcID;
    drop = source["drop"];
  } else {
    id = source["id"].toInt();
    sys_matter_id = source["sys_matter_id"].toInt();
  }
  // Index 0 is the ordinary price and index 1 the advanced one, as price() expects.
  for (size_t i = 0; i < cost_res.size(); ++i) {
    const Value& price = source["cost_res"][i];
    cost_res[i] = {price["res_num"].toInt(), price["get_skill_point"].toInt()};
  }
}
