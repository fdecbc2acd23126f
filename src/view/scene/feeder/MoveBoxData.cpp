/*
 * Merges partial answers into kept state: a key that is absent leaves its field as it was. The
 * quest lists are then rebuilt from the whole stored list, even when the answer brought no new
 * one.
 */
#include "view/scene/feeder/MoveBoxData.h"

namespace feeder {

void MoveBoxData::update(const Value& content) {
  if (content.has("list")) list = content["list"];
  if (content.has("tequan")) tequan = content["tequan"].toInt();
  if (content.has("user_matter")) user_matter = content["user_matter"];
  if (content.has("now_time")) nowTime = content["now_time"].toInt64();
  // Cleared before split, which sets it again only if a record has a run on it; otherwise an ended
  // run would remain.
  oneKeyZhixianInfo.reset();
  split();
}

std::optional<int> MoveBoxData::owned(int itemId) const {
  if (!user_matter.has(itemId) && !user_matter.has(std::to_string(itemId))) return std::nullopt;
  return user_matter[std::to_string(itemId)].toInt();
}

// A legend quest is listed only while its event is open or a run is on it; a run names the last quest that has one.
void MoveBoxData::split() {
  if (list.empty()) {
    // No records give nullopt, unlike a list without matching quests, which gives an empty vector.
    normalList = legendList = oneKeyNormal = oneKeyLegend = std::nullopt;
    return;
  }
  normalList.emplace();
  legendList.emplace();
  oneKeyNormal.emplace();
  oneKeyLegend.emplace();
  for (const Value& record : list) {
    const auto quest = make<BranchQuest>(record);
    if (quest->special_act_open > 0 && quest->isLegend()) isSpecialOpen = true;
    if (quest->zhixian_auto > 0) {
      oneKeyZhixianInfo = OneKeyRun{quest->zid, quest->isLegend()};
      autoLeftTime = quest->zhixian_auto_left;
    }
    if (quest->isLegend()) {
      // With special_act_open 0, a legend quest stays if zhixian_auto is 1; if both are 0 it is
      // skipped for oneKeyLegend too, whatever its stars.
      if (quest->special_act_open <= 0 && quest->zhixian_auto <= 0) continue;
      legendList->push_back(quest);
      if (quest->zhixian_star > 0) oneKeyLegend->push_back(quest);
    } else {
      normalList->push_back(quest);
      if (quest->zhixian_star > 0) oneKeyNormal->push_back(quest);
    }
  }
}

}  // namespace feeder
