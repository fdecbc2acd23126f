/*
 * Checks how hero lists are ordered and moved between the two hills, first on records parsed from
 * JSON, then through a control and its manager with a stepped wait for each answer.
 */
#include "model/xiake/TraitRecords.h"
#include "platform/data/Json.h"
#include "support/ToolkitTest.h"
#include "view/ui/xiake/XiakeControl.h"

namespace {

template <class Heroes>
std::vector<int> idsOf(const Heroes& heroes) {
  std::vector<int> ids;
  for (const auto& hero : heroes) ids.push_back(hero.npcID);
  return ids;
}

TEST(Roster, SortsEachHillByItsOwnRuleAndRecountsAfterAMove) {
  InfoXiakePanel roster(*Json::parse(R"({"qs_cur_sum": 9, "hs_cur_sum": 9, "dizi_list": [[
    {"user_npc_id": 1, "type": 0, "colors": 2}, {"user_npc_id": 2, "type": 1, "colors": 2},
    {"user_npc_id": 3, "type": 2, "colors": 5}, {"user_npc_id": 4, "type": 2, "colors": 3, "level": "10"},
    {"user_npc_id": 5, "type": 2, "colors": 3, "level": "9"}]]})"));
  // Type descends, then colors and level ascend; level "9" before "10" shows a comparison as
  // numbers.
  EXPECT_EQ(idsOf(roster.getQsList()), std::vector({5, 4, 3, 2, 1}));

  // The unknown id 77 is passed over, so three of five heroes move and the counts become 2 and 3,
  // whatever sums the JSON gave.
  roster.qsToHs({5, 77, 3, 4});
  EXPECT_EQ(idsOf(roster.getHsList()), std::vector({3, 4, 5}));
  EXPECT_EQ(roster.qs_cur_num, 2);
  EXPECT_EQ(roster.hs_cur_num, 3);
}

TEST(Roster, TraitCandidatesCompareTheirPowerAsNumbers) {
  const TraitOffer offer(*Json::parse(R"({"npc_list": [{"user_npc_id": 1, "zhanli": "9800"},
    {"user_npc_id": 2, "zhanli": "12000"}, {"user_npc_id": 3, "zhanli": "5", "position": 1}]})"));
  // Position 1 leads despite its power of 5.
  EXPECT_EQ(idsOf(offer.candidates), std::vector({3, 2, 1}));
  EXPECT_FALSE(offer.terms);
}

using RosterControlTest = ToolkitTest;

TEST_F(RosterControlTest, ALateAnswerMovesTheWayThatWasSent) {
  logIn();
  const auto manager = make<InfoXiakeManager>();
  const auto control = make<XiakeControl>(manager);
  manager->initInfo();
  run("wait 1s");

  control->setSelect(108, true);
  control->diziMove();
  // The status changes while the move is still unanswered, so the answer must not read its
  // direction from it.
  manager->setCurStatus(Hill::Back);
  run("wait 1s");
  EXPECT_EQ(manager->infoPanel().qs_cur_num, 8);
  EXPECT_EQ(manager->infoPanel().hs_cur_num, 13);
}

}  // namespace
