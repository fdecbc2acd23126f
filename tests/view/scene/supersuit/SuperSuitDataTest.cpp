/*
 * Feeds small records to the furnace's data classes and checks what they make of them: lists of
 * pieces and materials, furnace levels, stone balances, and the rules for experience and sorting.
 * The data managers are singletons that outlive a test, so the tests that fill them first create a
 * Fresh. Names, levels and experience that the records lack come from the sample world's tables.
 */
#include <gtest/gtest.h>

#include "core/Lan.h"
#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/scene/supersuit/model/HuoluData.h"
#include "view/scene/supersuit/model/StoneDataManger.h"
#include "view/scene/supersuit/model/SuperSuitDataManager.h"
#include "view/scene/supersuit/ronglu/MeltRules.h"

namespace {

using FurnaceData = SampleWorldTest;

// Clears the shared manager on both sides of a test. The destructor does its part even when a
// failed ASSERT leaves the test early, so no entries reach the next one.
struct Fresh {
  Fresh() { SuperSuitDataManager::getInstance().dispose(); }
  ~Fresh() { SuperSuitDataManager::getInstance().dispose(); }
};

// Dereferences the parse result unchecked, so the text must be valid JSON.
Value json(std::string_view text) { return *Json::parse(text); }

TEST_F(FurnaceData, MaterialStacksBecomeUnitsNumberedAfterThePieces) {
  Fresh fresh;
  SuperSuitDataManager& data = SuperSuitDataManager::getInstance();
  data.readMeltList(json(R"({"zhuangbei": [{"id": 1, "sys_matter_id": 10003, "matter_type": 1, "colors": 3},
                                           {"id": 2, "sys_matter_id": 11002, "matter_type": 2, "colors": 2}],
                             "matter": [{"id": 7, "sys_matter_id": 54001, "matter_type": 141, "own_num": 3},
                                        {"id": 8, "sys_matter_id": 54002, "matter_type": 141, "own_num": 1},
                                        {},
                                        {"id": 9, "sys_matter_id": 54001, "matter_type": 141, "own_num": 2},
                                        {"id": 10, "sys_matter_id": 54001, "matter_type": 141, "own_num": 0}]})"));
  const auto& list = *data.rlUpdateDic();
  ASSERT_EQ(list.length(), 8);
  // The stack behind each index, counted from 1: two pieces, three units of stack 7, one of 8 and
  // two of 9, which makes 8. The empty record and stack 10, with none owned, add nothing and use
  // up no index.
  const std::vector<int> stackOf = {1, 2, 7, 7, 7, 8, 9, 9};
  for (int index = 1; index <= 8; ++index) {
    const auto entry = list.getValue(index);
    ASSERT_TRUE(entry) << index;
    EXPECT_EQ(entry->id, stackOf[index - 1]) << index;
    EXPECT_EQ(entry->color_sort, index <= 2 ? 1 : 2) << index;
    EXPECT_EQ(entry->own_num, 1) << index;
    EXPECT_EQ(entry->index_id, index);
  }
  EXPECT_EQ(list.getValue(3)->name, "Pine Charcoal");

  // An absurd count is cut short rather than filling the memory.
  data.readMeltList(json(R"({"matter": [{"id": 7, "sys_matter_id": 54001, "own_num": 2000000000}]})"));
  EXPECT_EQ(data.rlUpdateDic()->length(), 10000);
}

TEST_F(FurnaceData, FurnacesReadTheirLevelsAndTheTopLevelHasNoNext) {
  Fresh fresh;
  SuperSuitDataManager& data = SuperSuitDataManager::getInstance();
  data.readInfo(json(R"({"info": [{"id": 1, "furn_id": 150, "exp": 124000, "node": 1, "level": 50, "name": "A"},
                                  {"id": 4, "furn_id": 440, "node": 4},
                                  {"id": 9, "furn_id": 999, "node": 2}]})"));
  const auto& furnaces = data.initInfo()->info;
  ASSERT_EQ(furnaces.size(), 3u);
  EXPECT_EQ(furnaces[0]->furn_tb->level, 50);
  ASSERT_TRUE(furnaces[0]->nextTb);
  // Row 150 is followed by 151, while row 440 is the last of its furnace and so has no next.
  EXPECT_EQ(furnaces[0]->nextTb->furnace_id, 151);
  EXPECT_FALSE(furnaces[1]->nextTb);
  // A level that the table lacks reads blank rather than failing.
  EXPECT_EQ(furnaces[2]->furn_tb->level, 0);
  EXPECT_FALSE(furnaces[2]->nextTb);
}

TEST_F(FurnaceData, BalancesComeByKeyAndOnlyHeldKeysChange) {
  Fresh fresh;
  StoneDataManger& stones = StoneDataManger::getInstance();
  // Emptied by hand so that a balance left by an earlier test cannot pass for one read here.
  stones.hash.clear();
  SuperSuitDataManager::getInstance().readInfo(json(R"({
      "blood_resource": {"qinglong_1": 4, "baihu_3": "7", "xuanwu_2": 2},
      "furnstone": [{"num": 1}, {"num": 2}, {"num": 3}, {"num": 4}],
      "matterstone": [{"num": 5}, {"num": 6}, {"num": 7}]})"));
  // The names turn into node numbers: qinglong is 1, baihu 2 and xuanwu 4, so "baihu_3" is kept
  // under "2_3", its text "7" read as a number.
  EXPECT_EQ(stones.getValue("1_1"), 4);
  EXPECT_EQ(stones.getValue("2_3"), 7);
  EXPECT_EQ(stones.getValue("4_2"), 2);
  // The two lists share one run of keys: furnstone fills "1" to "4" and matterstone goes on from
  // "5", so key "7" is its third stone.
  EXPECT_EQ(stones.getValue("3"), 3);
  EXPECT_EQ(stones.getValue("7"), 7);
  EXPECT_EQ(stones.getValue("shenfu"), 0);

  int announced = 0;
  Object watcher;
  watcher.listen(stones, StoneDataManger::STONE_DATA_UPDATE, [&] { ++announced; });
  // A key that is not held is neither added nor announced. "shenfu" reads 0 above yet counts as
  // held, so its update goes through and is the single one announced.
  stones.updateSingle("9", 5);
  EXPECT_FALSE(stones.hash.contain("9"));
  stones.updateSingle("shenfu", 12);
  EXPECT_EQ(stones.getValue("shenfu"), 12);
  EXPECT_EQ(announced, 1);
}

TEST_F(FurnaceData, StoneIdsMapToKeysOutOfNodeOrder) {
  // Keys cannot be worked out from the ids by subtraction: key "2" belongs to 90003047 and key "3"
  // to 90003045. Ids outside the set give an empty key.
  const std::vector<std::pair<int, std::string>> cases = {{90003044, "1"}, {90003047, "2"}, {90003045, "3"},
                                                          {90003046, "4"}, {90003041, "5"}, {90003042, "6"},
                                                          {90003043, "7"}, {90003048, ""},  {0, ""}};
  for (const auto& [id, key] : cases) EXPECT_EQ(StoneDataManger::keyOfStone(id), key) << id;
  EXPECT_EQ(StoneDataManger::furnaceStoneId(2), 90003047);
  EXPECT_EQ(StoneDataManger::matterStoneId(3), 90003043);
  EXPECT_EQ(StoneDataManger::furnaceStoneId(5), 0);
  EXPECT_EQ(StoneDataManger::getStoneName("2"), "");
  EXPECT_EQ(StoneDataManger::getStoneName("2_3"), Lan::t(1000029));
  EXPECT_EQ(StoneDataManger::getStoneName("shenfu"), Lan::t(1000023));
}

TEST_F(FurnaceData, InfusedPiecesLeaveTheirGroupAndRestoredPiecesAreKeyedById) {
  Fresh fresh;
  SuperSuitDataManager& data = SuperSuitDataManager::getInstance();
  // The entry that is not a list becomes an empty group instead of being left out, so the groups
  // after it keep their index.
  data.readSuitList(json(R"({"matter": [[{"id": 5, "sys_matter_id": 10005}], "no list",
                                        [{"id": 6, "sys_matter_id": 10005}, {"id": 5, "sys_matter_id": 10005}]]})"));
  ASSERT_EQ(data.zhuangbeiList()->size(), 3u);
  EXPECT_TRUE((*data.zhuangbeiList())[1].empty());
  // Id 5 is in groups 0 and 2, and the call takes it from the first alone: group 2 keeps both its
  // pieces. Id 42, which no group holds, changes nothing.
  data.removeEquip(5);
  data.removeEquip(42);
  EXPECT_TRUE((*data.zhuangbeiList())[0].empty());
  EXPECT_EQ((*data.zhuangbeiList())[2].size(), 2u);

  // Two records share id 3, so the later one replaces the earlier and colour 5 remains. An empty
  // list read afterwards clears the old entries.
  data.readRestoreList(json(R"({"matter_info": [{"id": 3, "colors": 2}, {"id": 3, "colors": 5}]})"));
  EXPECT_EQ(data.restoreList()->length(), 1);
  EXPECT_EQ(data.restoreList()->getValue(3)->colors, 5);
  data.readRestoreList(json(R"({"matter_info": []})"));
  EXPECT_EQ(data.restoreList()->length(), 0);
}

TEST_F(FurnaceData, ExpectedExperienceFollowsQualityOrFeed) {
  // Qualities 0 to 2 share the lowest factor, 3; from there on it grows with each quality.
  const std::vector<std::pair<int, int>> factors = {{0, 3}, {1, 3}, {2, 3}, {3, 6}, {4, 9}, {5, 15}, {6, 21}, {7, 28}};
  for (const auto& [quality, factor] : factors) EXPECT_EQ(MeltRules::qualityFactor(quality), factor) << quality;

  // The Frostmoon Sword needs level 45; the Dragon Coal gives its own value.
  auto sword = make<InfoMatterFDZS>(json(R"({"id": 1, "matter_type": 1, "colors": 5})"));
  sword->updateTb(10005);
  auto coal = make<InfoMatterFDZS>(json(R"({"id": 2, "matter_type": 141, "colors": 5})"));
  coal->updateTb(54002);
  auto unknown = make<InfoMatterFDZS>(json(R"({"id": 3, "matter_type": 1, "colors": 7})"));
  unknown->updateTb(1);
  // Level 45 times factor 15 for quality 5 gives 675. The coal has quality 5 too, but its own
  // value of 1000 counts instead. The unknown piece adds 0 despite quality 7, so the sum is 675 +
  // 1000 = 1675.
  EXPECT_EQ(MeltRules::expOf(*sword), 45 * 15);
  EXPECT_EQ(MeltRules::expOf(*coal), 1000);
  EXPECT_EQ(MeltRules::expOf(*unknown), 0);
  EXPECT_EQ(MeltRules::expOf({sword, coal, unknown}), 1675);
}

TEST_F(FurnaceData, TheChoiceListsMaterialsFirstThenTheBetter) {
  const auto entry = [](int index, int group, int quality) {
    auto made = make<InfoMatterFDZS>(Value());
    made->index_id = index;
    made->color_sort = group;
    made->colors = quality;
    return made;
  };
  std::vector<Ref<InfoMatterFDZS>> entries = {entry(1, 1, 5), entry(2, 2, 2), entry(3, 1, 7), entry(4, 2, 4)};
  MeltRules::sortForChoice(entries);
  std::vector<int> order;
  for (const auto& each : entries) order.push_back(each->index_id);
  // Quality is compared only within a group: material 2, of quality 2, still comes before piece 3,
  // of quality 7.
  EXPECT_EQ(order, (std::vector{4, 2, 3, 1}));
}

}  // namespace
