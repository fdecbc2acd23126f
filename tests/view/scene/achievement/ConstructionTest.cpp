/*
 * Tries the construction wing's static rules on small literal answers, with no scene opened.
 * nodesOf turns an answer into buildings whose info rows carry table texts, and waiting then
 * counts the unclaimed rewards in those rows, so the two are tested together on the sample tables.
 */
#include <gtest/gtest.h>

#include "support/SampleWorldTest.h"
#include "view/scene/achievement/AchievementScene_Tiangongfang.h"
#include "view/scene/achievement/RewardPanel.h"

namespace {

using Wing = AchievementScene_Tiangongfang;

TEST(ConstructionWing, AConditionIsMetByEnoughProgressAndARequiredZeroIsMetAsItStands) {
  struct Case {
    const char *required, *reached;
    bool met;
  };
  // An empty progress behaves as 0: it falls short of a required 5 and meets a required 0.
  for (const Case& c : {Case{"5", "5", true}, Case{"5", "6", true}, Case{"5", "4", false}, Case{"5", "", false},
                        Case{"0", "", true}, Case{"0", "0", true}, Case{"1", "0", false}})
    EXPECT_EQ(Wing::conditionMet(c.required, c.reached), c.met) << c.required << " / " << c.reached;
}

class ConstructionRecords : public SampleWorldTest {};

TEST_F(ConstructionRecords, BuildingsKeepTheirOrderWithTextsAddedAndCountTheRewardsThatWait) {
  const auto nodes = Wing::nodesOf(json(R"({"result": {"achieve_list": [
      {"node": 14, "info": [{"achieve_id": 1401, "is_completed": 1, "is_received": 0},
                            {"achieve_id": 1402, "is_completed": 1, "is_received": 0},
                            {"achieve_id": 999999, "is_completed": 0, "is_received": 0}]},
      {"node": 11, "info": [{"achieve_id": 1101, "is_completed": 1, "is_received": 1}]}]}})"));
  ASSERT_EQ(nodes.size(), 2u);
  // Node 14 precedes 11 in the answer and stays first, so nothing sorts by number.
  EXPECT_EQ(nodes[0].node, 14);
  EXPECT_EQ(nodes[0].info[0]["name"].toString(), "Lotus Dreamer");
  EXPECT_EQ(nodes[0].info[1]["desc"].toString(), "Make thirty friends.|Give fifty flowers.");
  EXPECT_FALSE(nodes[0].info[2].has("name")) << "a row the table lacks adds nothing";
  // 1401 and 1402 are completed and not received, which makes 2; 999999 is not completed. The
  // other building's one row is already received, so none waits there.
  EXPECT_EQ(Wing::waiting(nodes[0].info), 2);
  EXPECT_EQ(Wing::waiting(nodes[1].info), 0);
}

TEST(ConstructionReward, OnlyACompletedUnclaimedAchievementCanBeClaimed) {
  EXPECT_TRUE(tiangongfang::RewardPanel::claimable(json(R"({"is_completed": 1, "is_received": 0})")));
  EXPECT_FALSE(tiangongfang::RewardPanel::claimable(json(R"({"is_completed": 1, "is_received": 1})")));
  EXPECT_FALSE(tiangongfang::RewardPanel::claimable(json(R"({"is_completed": 0, "is_received": 0})")));
}

}  // namespace
