/*
 * The model gets its chip stock by hand and its server replies through onReply, which acts by the
 * request's name. The free shakes are worked out from that stock, and a shake's reply takes its
 * chips out of the same list. The ranking test also checks the panel's static claim rule, which
 * needs only the reply's data.
 */
#include <gtest/gtest.h>

#include "platform/data/Strings.h"
#include "support/SampleWorldTest.h"
#include "view/ui/shakeFlag/model/ShakeFlagModel.h"
#include "view/ui/shakeFlag/rank/ShakeFlagRankPanel.h"

namespace {

class ShakeFlagModelTest : public SampleWorldTest {
 protected:
  ShakeFlagModel model;
};

TEST_F(ShakeFlagModelTest, TheScarcestChipSetsTheFreeShakes) {
  // Each entry holds an id, the chips owned and the chips one shake takes: 30/5, 14/7 and 9/3 give
  // 6, 2 and 3, so 2 shakes are free.
  model.conditonList = {{"1", 30, 5}, {"2", 14, 7}, {"3", 9, 3}};
  EXPECT_EQ(model.checkFreeShakeNum(), 2);
  model.conditonList = {{"1", 4, 5}};
  EXPECT_EQ(model.checkFreeShakeNum(), 0);
  // A chip with a cost of 0 gives no free shakes, although the other chip would pay for 10.
  model.conditonList = {{"1", 40, 0}, {"2", 40, 4}};
  EXPECT_EQ(model.checkFreeShakeNum(), 0);
}

// A shake without rewards is still paid for, once, whichever of the flag and the reply ends first.
TEST_F(ShakeFlagModelTest, AShakeWithoutRewardsStillSpendsItsChipsOnce) {
  model.conditonList = {{"1", 30, 5}, {"2", 14, 7}};
  model.shakeType = 0;
  model.onReply(ShakeFlagModel::GET_SHAKE_FLAG, json(R"({"drop": []})"));
  EXPECT_EQ(model.conditonList[0].chip_num, 25);
  EXPECT_EQ(model.conditonList[1].chip_num, 7);
  // The reply has already taken 5 and 7 chips, so the flag's end must not take them again.
  model.flagStopped();
  EXPECT_EQ(model.conditonList[0].chip_num, 25);
}

TEST_F(ShakeFlagModelTest, TheRankingIsSortedByPlaceAndItsClaimFollowsTheRule) {
  model.onReply(ShakeFlagModel::GET_RANKING_LIST,
                json(R"({"top": [{"rank": 10}, {"rank": 2}, {"rank": 3}, {"rank": 1}]})"));
  std::vector<int> places;
  for (const auto& row : model.rankRows) places.push_back(row.id);
  EXPECT_EQ(places, (std::vector{1, 2, 3, 10}));

  using Claim = ShakeFlagRankPanel::Claim;
  const auto state = [](int point, int ranking, int claimed) {
    return ShakeFlagRankPanel::claimState(
        json(concat(R"({"min_point": 100, "top_comfort_limit": 10, "point": )", point, R"(, "ranking": )", ranking,
                    R"(, "get_reward": )", claimed, "}")));
  };
  // Both limits include their own value: 100 points and place 10 still pass. A ranking of 0 does
  // not count as too low, and the claimed flag is decided first, as the last case fails both
  // limits and still reads as claimed.
  EXPECT_EQ(state(100, 10, 0), Claim::Claimable);
  EXPECT_EQ(state(99, 10, 0), Claim::TooFewPoints);
  EXPECT_EQ(state(100, 11, 0), Claim::RankedTooLow);
  EXPECT_EQ(state(100, 0, 0), Claim::Claimable);
  EXPECT_EQ(state(0, 50, 1), Claim::Claimed);
}

}  // namespace
