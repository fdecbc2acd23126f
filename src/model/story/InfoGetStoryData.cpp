/*
 * Condenses the story status into the stages, the boss, the best pet and the boss's award. The
 * stages are read in the server's order, where the last is the boss, and only then sorted into the
 * chapter's order, which allPassed() and target() work on.
 */
#include "model/story/InfoGetStoryData.h"

#include <algorithm>

#include "platform/data/Value.h"

namespace {

std::optional<InfoGetStoryData::Pet> bestPet(const Value& pets) {
  std::optional<InfoGetStoryData::Pet> best;
  for (const Value& entry : pets) {
    if (entry.empty()) continue;
    const InfoGetStoryData::Pet pet{entry["pet_id"].toInt(), entry["pet_color"].toInt(), entry["pet_star"].toInt(),
                                    entry["pet_name"].toString()};
    // Stars count before colour: three stars of colour 1 beat two stars of colour 5. On a tie the
    // earlier pet stays.
    if (!best || std::pair(pet.star, pet.color) > std::pair(best->star, best->color)) best = pet;
  }
  return best;
}

std::optional<InfoGetStoryData::BossAward> bossAwardOf(const Value& drops, const Value& resources) {
  // Without drops there is no award at all, even if resources are listed.
  if (drops.empty() || !resources.isContainer()) return std::nullopt;
  InfoGetStoryData::BossAward award{.drops = drops};
  for (const auto& [key, amount] : resources.entries()) {
    if (amount.toNumber() > 0) award.resources.emplace_back(key, amount.toNumber());
  }
  return award;
}

}  // namespace

InfoGetStoryData::InfoGetStoryData(const Value& content)
    : storyID(content["story_id"].toInt()),
      chapterID(content["chapter_id"].toInt()),
      petShow(bestPet(content["pet"])),
      bossAward(bossAwardOf(content["award"]["drop"], content["resource"])),
      hasFirstKill(content["shousha"]["report_id"].toNumber() > 0) {
  const Value& stages = content["passed_status"];
  for (const Value& entry : stages) npcList.emplace_back(entry, npcList.size() + 1 == stages.size());
  // Must precede the sort, which may put another stage last.
  if (!npcList.empty()) boss = npcList.back();
  std::ranges::stable_sort(npcList, {}, &InfoGuanqiaNpcData::order);
}

// Also true for an empty list.
bool InfoGetStoryData::allPassed() const { return std::ranges::all_of(npcList, &InfoGuanqiaNpcData::isPassed); }

InfoGuanqiaNpcData InfoGetStoryData::target() const {
  const auto next = std::ranges::find(npcList, false, &InfoGuanqiaNpcData::isPassed);
  // A stage with id 0 is no target; the last stage, or a blank one for an empty list, stands in.
  if (next != npcList.end() && next->sysQuanqiaID != 0) return *next;
  return npcList.empty() ? InfoGuanqiaNpcData() : npcList.back();
}
