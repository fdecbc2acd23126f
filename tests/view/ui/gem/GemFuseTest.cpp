/*
 * Checks the fusing of gems: which recipes a type has, which recipe three main gems select, which
 * gems may fill the other holes, and how the shared gem table counts them. Recipes come from the
 * sample world's tables. GemHashInfo is a single instance used by the whole process, so the
 * fixture empties it after each test.
 */
#include <gtest/gtest.h>

#include "support/SampleWorldTest.h"
#include "view/ui/gem/godStone/ExplodeAlert.h"
#include "view/ui/gem/godStone/GemHashInfo.h"
#include "view/ui/gem/godStone/GemMixTypeInfo.h"
#include "view/ui/gem/godStone/GemSelectPanel.h"
#include "view/ui/gem/godStone/GodStoneFuseUI.h"
#include "view/ui/gem/godStone/StoneHolePanel.h"

namespace {

class GemFuse : public SampleWorldTest {
 protected:
  // Without this, gems counted by one test would still be in the table for the next.
  ~GemFuse() override { GemHashInfo::getInstance().dispose(); }

  // Owned defaults to 1 because pickable refuses a gem with a count of 0.
  static Ref<InfoGem> gem(int id, int owned = 1) {
    return make<InfoGem>(Value::object({{"sys_matter_id", id}, {"own_num", owned}}));
  }
};

TEST_F(GemFuse, RecipesOfATypeAndWhatTheTicketsPayFor) {
  // The sample's god stones: levels 6 to 10 cost 3, 5, 7, 9 and 11 tickets.
  const GemMixTypeInfo stones(501);
  ASSERT_EQ(stones.gemMixTbList.size(), 5u);
  EXPECT_EQ(stones.gemMixTb_min->gem_level, 6);
  EXPECT_EQ(stones.gemMixTbList.back()->gem_level, 10);
  EXPECT_EQ(stones.getMaxGemMixTbByRhf(0), nullptr);
  // Eight tickets pay for level 8 at 7 but not for level 9 at 9. Two tickets fall short of the
  // cheapest recipe, which gives null.
  EXPECT_EQ(stones.getMaxGemMixTbByRhf(8)->gem_level, 8);
  EXPECT_EQ(stones.getMaxGemMixTbByRhf(2), nullptr);
  EXPECT_EQ(stones.getMaxGemMixTbByRhf(99)->gem_level, 10);
  EXPECT_TRUE(GemMixTypeInfo(101).gemMixTbList.empty());
  EXPECT_EQ(GemMixTypeInfo::ofLevel(7)->gem1_id, 4010007);
  EXPECT_EQ(GemMixTypeInfo::ofLevel(5), nullptr);
}

TEST_F(GemFuse, TheMainGemsMeanChoosesTheRecipeAndItsFurtherMinimum) {
  // The mean is cut, not rounded: 8, 9 and 9 make 26 / 3 = 8.67, which gives 8.
  EXPECT_EQ(GemMixTypeInfo::recipeLevel(6, 6, 7), 6);
  EXPECT_EQ(GemMixTypeInfo::recipeLevel(8, 9, 9), 8);
  EXPECT_EQ(GemMixTypeInfo::recipeLevel(6, 7, 9), 7);
  // Empty further holes pass; a filled one must reach the minimum.
  EXPECT_TRUE(StoneHolePanel::isOtherGemLevelEnough({nullptr, gem(4050006), nullptr}, 6));
  // One gem of level 5 is enough to fail the whole set.
  EXPECT_FALSE(StoneHolePanel::isOtherGemLevelEnough({gem(4040007), gem(4050006), gem(4100005)}, 6));
  EXPECT_TRUE(GemSelectPanel::pickable(*gem(4010006), 6));
  EXPECT_FALSE(GemSelectPanel::pickable(*gem(4010005), 6));
  EXPECT_FALSE(GemSelectPanel::pickable(*gem(4010009, 0), 6));
}

TEST_F(GemFuse, TheTableSharesOneRecordPerKindAndIgnoresStrangers) {
  GemHashInfo& gems = GemHashInfo::getInstance();
  // The table lists the ten gems of a type before any owned gem is reported.
  gems.init();
  EXPECT_EQ(gems.gemTypeList.at(501).size(), 10u);
  gems.setGemList(json(R"([{"sys_matter_id": 9900107, "own_num": 2}, {"sys_matter_id": 490000, "own_num": 5},
      {"sys_matter_id": 4010011, "own_num": 5}])"));
  gems.addCount(9900107, -1);
  gems.addCount(4999999, 1);
  const auto& stone = gems.gemList.at(9900107);
  EXPECT_EQ(stone->ownNum, 1);
  // Both lists hold the same object, so a count changed by id also shows in the list by type,
  // which canExplode reads below.
  EXPECT_EQ(gems.gemTypeList.at(501)[6], stone);
  EXPECT_FALSE(gems.gemList.contains(490000));
  EXPECT_TRUE(ExplodeAlert::canExplode(gems.gemTypeList.at(501)));
  gems.addCount(9900107, -1);
  EXPECT_FALSE(ExplodeAlert::canExplode(gems.gemTypeList.at(501)));
  // Rates are in hundredths of a per cent, and trailing zeros are dropped.
  EXPECT_EQ(GodStoneFuseUI::percent(1550), "15.5%");
  EXPECT_EQ(GodStoneFuseUI::percent(1500), "15%");
}

}  // namespace
