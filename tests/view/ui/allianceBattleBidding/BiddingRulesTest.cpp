/*
 * Checks how the bidding panel's data takes in server replies, which view a state opens, and how
 * the player's rank is shown. InfoABBPanel is built from a full snapshot and then changed in two
 * ways: update merges a newer snapshot, and updateApply takes the reply to a bid. The two treat
 * absent and zero values differently, so they cannot stand in for each other.
 */
#include <gtest/gtest.h>

#include "core/Lan.h"
#include "support/SampleWorldTest.h"
#include "view/ui/AllianceBattleBiddingUI.h"
#include "view/ui/allianceBattleBidding/InfoABBManager.h"
#include "view/ui/allianceBattleBidding/InfoABBPanel.h"

namespace {

class BiddingRules : public SampleWorldTest {};

TEST(BiddingSnapshot, ListsSurviveASnapshotWithoutThemWhileTheClockAndCooldownAreReplaced) {
  InfoABBPanel info(
      json("{state: 1, sec: 90, apply_cd: 60, apply_left_cd: 20, my_apply: 500, "
           "rank_info: {alliance_id: 7, total_apply: '3000', rank: 2}, last_apply: [{alliance_name: 'A'}], "
           "top8_alliance: [{apply_rank: 1}], start_time: ['20:00', '20:30']}"));
  EXPECT_EQ(info.total_apply, 3000);
  // The snapshot lacks sec, the cooldown and last_apply, and these fall back to 0 and an empty
  // list. An empty top8_alliance or a null start_time does not erase what is already there.
  info.update(json("{state: 2, my_apply: 0, top8_alliance: [], start_time: null}"));
  EXPECT_EQ(info.state, 2);
  EXPECT_EQ(info.sec, 0);
  EXPECT_EQ(info.applyLeftCD, 0);
  EXPECT_TRUE(info.last_apply.empty());
  EXPECT_EQ(info.my_apply, 500);  // Absent or 0: kept.
  EXPECT_EQ(info.rank, 2);        // No rank_info: kept.
  EXPECT_EQ(info.top8_alliance.size(), 1u);
  EXPECT_EQ(info.start_time[1].toString(), "20:30");
}

TEST(BiddingSnapshot, AnAcceptedBidReplacesItsOwnFieldsOnly) {
  InfoABBPanel info(
      json("{state: 1, sec: 90, apply_left_cd: 20, my_apply: 500, rank_info: {rank: 4, total_apply: 10}}"));
  info.updateApply(json("{my_apply: 0, last_apply: [{alliance_name: 'B'}, {alliance_name: 'C'}]}"));
  // Here a 0 is taken as sent, where update would have kept the 500.
  EXPECT_EQ(info.my_apply, 0);
  EXPECT_EQ(info.last_apply.size(), 2u);
  // Rank, clock and cooldown are not in the reply and must stand, or an accepted bid would reset
  // the countdown.
  EXPECT_EQ(info.rank, 4);
  EXPECT_EQ(info.sec, 90);
  EXPECT_EQ(info.applyLeftCD, 20);
}

TEST(BiddingSnapshot, TheStatePicksTheView) {
  EXPECT_EQ(InfoABBManager::stateEvent(1).name, InfoABBManager::EVENT_BIDDING_WORK.name);
  for (int state : {2, 3}) EXPECT_EQ(InfoABBManager::stateEvent(state).name, InfoABBManager::EVENT_BIDDING_END.name);
  // States outside 1 to 3, negative ones included, open the view without bidding.
  for (int state : {0, 4, -1}) EXPECT_EQ(InfoABBManager::stateEvent(state).name, InfoABBManager::EVENT_BIDDING_NO.name);
}

// Tries both edges of the range: 1 and 8 are green, 9 is red with its place in the text, and 0 is
// red with a text of its own that takes no number.
TEST_F(BiddingRules, OnlyTheEightPlacesShowGreen) {
  EXPECT_EQ(AllianceBattleBiddingUI::rankLine(0), std::make_pair(Lan::t(34007), 0xB90000u));
  EXPECT_EQ(AllianceBattleBiddingUI::rankLine(9), std::make_pair(Lan::t(34006, 9), 0xB90000u));
  EXPECT_EQ(AllianceBattleBiddingUI::rankLine(8), std::make_pair(Lan::t(34008, 8), 0x5DB10Au));
  EXPECT_EQ(AllianceBattleBiddingUI::rankLine(1), std::make_pair(Lan::t(34008, 1), 0x5DB10Au));
}

}  // namespace
