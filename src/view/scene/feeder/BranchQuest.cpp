/*
 * Copies a quest record of the server into typed fields once, at construction, so that the screens
 * read plain members instead of raw values. A BranchQuest builds its BoardEntry from the record's
 * `star` list, and spentText joins the quest's cost with the item table.
 */
#include "view/scene/feeder/BranchQuest.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"
#include "ui/alert/RAlert.h"

namespace feeder {

BoardEntry::BoardEntry(const Value& entry) : id(entry["id"].toInt()), recommend_lv(entry["recommend_lv"].toString()) {
  for (const std::string& kind : split(entry["recommend_skill"].toString(), "|")) {
    // Empty pieces add no kind, so "3||5" gives 3 and 5.
    if (!kind.empty()) recommend_skill.push_back(Value(kind).toInt());
  }
  for (const auto& [key, befriended] : entry["npc"].entries())
    npc.emplace_back(Value(key).toInt(), befriended.toInt() == 1);
  for (const Value& item : entry["matter"]) matter.push_back(item.toInt());
}

BranchQuest::BranchQuest(const Value& record)
    : zid(record["zid"].toInt()),
      open(record["open"].toInt()),
      icon(record["icon"].toString()),
      zhixian_star(record["zhixian_star"].toInt()),
      zhixian_type(record["zhixian_type"].toInt()),
      special_act_open(record["special_act_open"].toInt()),
      special_start_int(record["special_start_int"].toInt64()),
      special_end_int(record["special_end_int"].toInt64()),
      zhixian_auto(record["zhixian_auto"].toInt()),
      zhixian_auto_left(record["zhixian_auto_left"].toInt()),
      zhixian_auto_drop(record["zhixian_auto_drop"].isList() ? DropList(record["zhixian_auto_drop"]) : DropList()),
      physical_cost(record["physical_cost"].toInt()),
      hasMatter(record.has("need_matter_id") && record.has("need_matter_num")),
      need_matter_id(record["need_matter_id"].toInt()),
      need_matter_num(record["need_matter_num"].toInt()),
      changelle_num(record["changelle_num"].toInt()),
      gold_cost(record["gold_cost"].toInt()) {
  const Value& boards = record["star"];
  // Only the first element is read. An empty list leaves `board` unset, and users must test it
  // before they show or start the quest.
  if (!boards.empty()) board.emplace(*boards.begin());
}

std::string BranchQuest::spentText() const {
  const auto item = TbResourceManager::getTb<MatterTb>(need_matter_id);
  // An id that the item table does not know, or a count of 0 or less, gives an empty text, which
  // callers take as nothing to say.
  return item && need_matter_num > 0 ? RAlert::spentText(need_matter_num, item->name()) : "";
}

}  // namespace feeder
