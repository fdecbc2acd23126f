/*
 * Turns one server answer into typed, sorted lists that the ranking rows can draw without further
 * lookups. Each kill entry fetches its boss and chapter from the tables while it is built, and
 * that has to precede the sorting, which compares boss levels.
 */
#include "view/ui/rank/InfoRankPanel.h"

#include <algorithm>
#include <tuple>

#include "model/tb/TbResourceManager.h"
#include "model/tb/story/NPCTaskTb.h"
#include "model/tb/story/ZhangjieTb.h"

namespace {

constexpr char kUnknownKiller[] = "???";

template <class Record>
std::vector<Record> recordsOf(const Value& list) {
  std::vector<Record> records;
  for (const Value& entry : list) records.emplace_back(entry);
  return records;
}

}  // namespace

InfoRankKill::InfoRankKill(const Value& entry)
    : pkId(entry["pk_id"].toInt()),
      uid(entry["uid"].toInt()),
      bossId(entry["boss_id"].toInt()),
      userName(entry["user_name"].toString()),
      chapterId(entry["chapter_id"].toInt()),
      level(entry["level"].toInt()) {
  // The placeholder becomes an empty name, which is how the rest of the code recognises a boss
  // that stands.
  if (userName == kUnknownKiller) userName.clear();
  // A boss missing from the table keeps an empty name and level 0.
  if (const auto stage = getTb<NPCTaskTb>(bossId)) {
    bossName = stage->name();
    bossLv = stage->level;
  }
  if (const auto chapter = getTb<ZhangjieTb>(chapterId)) chapterName = chapter->zhangjieName();
}

InfoRankPanel::InfoRankPanel(const Value& content)
    : killList(recordsOf<InfoRankKill>(content["killer"])),
      levelList(recordsOf<InfoRankLevel>(content["level"])),
      battleList(recordsOf<InfoRankBottle>(content["power"])),
      petList(content["pet"].begin(), content["pet"].end()),
      userLevel(content["my_level"]),
      userBattle(content["my_power"]) {
  // Standing bosses have pkId 0 and come first, by level downwards; killed ones follow, by boss id
  // downwards. Standing levels 30 and 50 with killed ids 7 and 9 give 50, 30, 9, 7.
  std::stable_sort(killList.begin(), killList.end(), [](const InfoRankKill& a, const InfoRankKill& b) {
    const bool aKilled = a.pkId != 0, bKilled = b.pkId != 0;
    if (aKilled != bKilled) return bKilled;
    return aKilled ? a.bossId > b.bossId : a.bossLv > b.bossLv;
  });
  // Equal ranks go by the lower uid: rank 2 uid 10 precedes rank 2 uid 50.
  const auto byRank = [](const auto& a, const auto& b) {
    return std::tie(a.ranking, a.uid) < std::tie(b.ranking, b.uid);
  };
  std::stable_sort(levelList.begin(), levelList.end(), byRank);
  std::stable_sort(battleList.begin(), battleList.end(), byRank);
  std::stable_sort(petList.begin(), petList.end(), [](const Value& a, const Value& b) {
    return std::tuple(a["ranking"].toNumber(), a["uid"].toNumber()) <
           std::tuple(b["ranking"].toNumber(), b["uid"].toNumber());
  });
}
