/*
 * Checks how a side's record, keyed by kind of skill, becomes one flat list of entries while the
 * map passed in gathers each entry's top level by id.
 */
#include <gtest/gtest.h>

#include "platform/data/Value.h"
#include "view/scene/skillSealed/SkillSealedScene.h"

namespace {

Value entry(int id, int skill, int colors) {
  return Value::object({{"id", id}, {"system_skill_id", skill}, {"colors", colors}, {"max_level_id", skill + 5}});
}

TEST(SealingLists, ASideListsItsFourKindsInOrderAndSkipsAMissingOne) {
  // The ids number the entries in the order expected back, shengong before waigong before bingqi,
  // whatever order the record names them in.
  const Value side = Value::object({{"bingqi", Value::list({entry(4, 400, 2)})},
                                    {"waigong", Value::list({entry(2, 200, 99), entry(3, 300, 1)})},
                                    {"shengong", Value::list({entry(1, 100, 3)})}});
  std::map<int, int> topLevels;
  const SkillEntries all = SkillSealedScene::sideOf(side, &topLevels);
  std::vector<int> ids;
  for (const auto& each : all) ids.push_back(each->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
  // entry() sets the top level to the skill plus 5, so skill 200 gives 205 under id 2.
  EXPECT_EQ(topLevels.at(2), 205);
  EXPECT_EQ(all[1]->shownQuality(), 5);  // The top quality is shelved as 5.
  EXPECT_TRUE(SkillSealedScene::sideOf(Value::object()).empty());
}

}  // namespace
