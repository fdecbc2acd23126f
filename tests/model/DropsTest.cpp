/*
 * Checks how a reward record becomes an item to show, how an award becomes a list of such records,
 * and how drop groups unfold into single rewards, all against the tables of the sample world.
 */
#include <gtest/gtest.h>

#include "model/UserDataManager.h"
#include "model/drop/PGetDropArray.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Value.h"
#include "support/SampleWorldTest.h"

namespace {

using namespace RGetDropItem;
using Player = UserDataManager;

class DropsTest : public SampleWorldTest {};

TEST_F(DropsTest, ShowsEachTypeOfRewardAndNamesTheBalanceItCredits) {
  // The wording differs by reward: silver shows a count of 0 and stone leaves it out. With an
  // empty type, both the item and its count come from what id 12 refers to, so the 9 gives way to
  // 3.
  const struct {
    DropRecord drop;
    std::string text, type;
  } cases[] = {
      {{"user", 1, 500}, "Silver x500", Player::TYPE_SILVER},
      {{"user", 31, 0}, "Silver x0", Player::TYPE_SILVER},
      {{"user", 5, 0}, "Stone ", Player::TYPE_STONE},
      {{"user", 99, 7}, "Gold 7", Player::TYPE_GOLD},
      {{"user", 61, 2}, "Beast pill x2", ""},
      {{"yunyou_level", 50001, 2}, "Steamed Bunx2", "matter"},
      {{"other", 101, 3}, "Exploration Pointsx3", Player::TYPE_TANSUOJIFEN},
      {{"other", 710, 3}, "Activity Tokenx3", "other"},
      {{"", 12, 9}, "Steamed Bunx3", "matter"},
  };
  for (const auto& [drop, text, type] : cases) {
    const auto reward = getDropItem(drop);
    EXPECT_EQ(reward->text, text);
    EXPECT_EQ(reward->type, type) << text;
  }
  EXPECT_EQ(getDropItem(1009, "npc", 1)->text, getDropItem(1009, "npc", 1)->name);
  for (const DropRecord& drop : DropList{{"user", 0, 1}, {"matter", 1, 1}, {"yunyou_free", 50001, 1}, {"", 999, 1}}) {
    EXPECT_FALSE(getDropItem(drop)) << drop.type;
  }
}

TEST_F(DropsTest, AnAwardListsItsAmountsInAFixedOrderAndThenItsDrops) {
  const DropRecord bun{"matter", 50001, 1};
  const Value award = Value::object(
      {{"user", Value::object({{"exp", 10}, {"gold", "0"}, {"silver", "5"}})}, {"drop", Value::list({bun.toValue()})}});
  // Silver comes before exp although the award names exp first. The gold of "0" is left out, and
  // the text "5" is read as a number.
  EXPECT_EQ(getUserAwardList(award), (DropList{{"user", 1, 5}, {"user", 20, 10}, bun}));
  EXPECT_TRUE(getUserAwardList(Value()).empty());
}

TEST_F(DropsTest, ExpandsBreadthFirstAndSkipsOnlyAGroupInsideItself) {
  const DropRecord silver{"user", 1, 5000}, gold{"user", 12, 50};
  EXPECT_EQ(PGetDropArray::getDropArray(103),
            (DropList{{"npc", 1009, 1}, {"other", 101, 20}, silver, gold, {"matter", 50001, 3}}));
  // Equal rewards are neither merged nor dropped, so gold stands three times.
  EXPECT_EQ(PGetDropArray::getDropArrayList({991, 2}), (DropList{silver, gold, gold, gold}));
}

}  // namespace
