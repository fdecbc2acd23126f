/*
 * Checks how skill records are read from loose server data, how a store is flattened and sorted,
 * and how progress becomes percentages and ring frames.
 */
#include <gtest/gtest.h>

#include "model/skill/InfoSkillEntry.h"
#include "model/skill/InfoSkillLevelUp.h"
#include "platform/data/Json.h"

namespace {

Value json(const char* text) { return *Json::parse(text); }

std::vector<int> idsOf(const SkillEntries& entries) {
  std::vector<int> ids;
  for (const auto& entry : entries) ids.push_back(entry->system_skill_id);
  return ids;
}

TEST(SkillRecordsTest, StoreJoinsEveryGroupAndSortsQualityThenIdAsText) {
  // Only the yes lists count; a group without one adds nothing.
  const Value store = json(R"({
    "1": {"yes": [{"system_skill_id": 7001001, "colors": 3}, {"system_skill_id": 900, "colors": 3}], "no": [{"id": 5}]},
    "2": {"yes": [{"system_skill_id": 7002001, "colors": 99}, {"system_skill_id": 7003001, "colors": 6}]},
    "3": {"other": 1},
    "4": {"yes": []}
  })");
  // 99 before 6 as text and as number alike; 900 before 7001001 only as text.
  EXPECT_EQ(idsOf(InfoSkillEntry::fromStore(store)), (std::vector<int>{7002001, 7003001, 900, 7001001}));
  EXPECT_TRUE(InfoSkillEntry::fromStore(json("[]")).empty());
  EXPECT_TRUE(InfoSkillEntry::fromStore(Value()).empty());
}

TEST(SkillRecordsTest, EntryFallsBackToItsIdAndDrawsTopQualityAsFive) {
  InfoSkillEntry entry(json(R"({"id": 7016027, "system_skill_id": 0, "colors": 99})"));
  EXPECT_EQ(entry.skillId(), 7016027);
  // The shown quality is capped, yet the sort in fromStore ranks 99 above 6, so it has to go by
  // the quality as sent.
  EXPECT_EQ(entry.shownQuality(), 5);
  EXPECT_EQ(entry.colors, 5);
}

TEST(SkillRecordsTest, LevelUpInformationCapsTheRelationAndReadsTheItemId) {
  const InfoSkillLevelUp information(json(
      R"({"system_skill_id": 7, "exp": 30, "level_up_full_exp": 30, "teacher_realtion_num": 60,
          "teacher_realtion_max": 50, "level_up_need_matter": "1203,2,x"})"));
  // 60 is cut to the maximum of 50, and only the first part of the comma-separated matter is the
  // id.
  EXPECT_EQ(information.relation(), 50);
  EXPECT_EQ(information.needMatterId(), 1203);
  EXPECT_TRUE(information.isFull());
  const InfoSkillLevelUp none(json(R"({"system_skill_id": 7})"));
  EXPECT_FALSE(none.hasNeedMatter);
  EXPECT_FALSE(none.needsMatter());
  EXPECT_EQ(none.needMatterId(), 0);
}

TEST(SkillRecordsTest, ProgressAndTheLibraryRing) {
  // A total of 0 gives 0 instead of a division by zero; fractions are cut off and the result stops
  // at 100.
  EXPECT_EQ(SkillProgress::percent(0, 0), 0);
  EXPECT_EQ(SkillProgress::percent(45.9, 100), 45);
  EXPECT_EQ(SkillProgress::percent(300, 100), 100);
  EXPECT_EQ(SkillProgress::percentText(45), "45.00%");
  EXPECT_EQ(SkillProgress::ringPercent(0, 7016027, true), 100);
  // Skill 7016027 has a full ring at 0 where 7016028 has an empty one; without the flag the ring
  // is full even at 37.
  EXPECT_EQ(SkillProgress::ringPercent(0, 7016028, true), 0);
  EXPECT_EQ(SkillProgress::ringPercent(37, 7016028, false), 100);
  EXPECT_EQ(SkillProgress::ringFrame(0, true), 0);
  // The frame runs one ahead of the percentage, or two with the flag, while 0 with the flag stays
  // at 0.
  EXPECT_EQ(SkillProgress::ringFrame(40, false), 41);
  EXPECT_EQ(SkillProgress::ringFrame(40, true), 42);
}

}  // namespace
