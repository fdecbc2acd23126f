/*
 * Checks the tournament's betting record and the limit of its bet chooser. guessing() builds the
 * record in two steps, the betting state through the constructor and then the round's fights
 * through updateList(), and the tests read or change that record without opening a screen.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "view/scene/fwqWarScene/bet/BetSupportAlerts.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarBet.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarBetNpc.h"

namespace {

Value parse(const char* text) { return *Json::parse(text); }

InfoFwqWarBet guessing() {
  InfoFwqWarBet bets(parse(R"({"guess_rate": {"3": "1.8"}, "champion_guess_rate": {"3": "1.2"},
    "guess_max_silver": 100000, "all_guess": {"501": 30000, "502": "20000"}, "all_sid": [7, "8"],
    "last_champion": [{"uid": 503}]})"));
  bets.updateList(parse(R"({"round": 3, "status": 1, "cd_time": 60, "all_event": [
    {"id": 1, "left_uid": 501, "left_guess_silver": 90000, "right_uid": 502, "right_flowers": 4},
    {"id": 2, "left_uid": 503, "right_uid": 502}]})"));
  return bets;
}

// The quota starts at 100000 less the bets of 30000 and 20000, which leaves 50000. Contestant 502
// stands on the right in both fights, and an addition goes to the first of them, so the second
// keeps its 0.
TEST(TournamentGuess, BetsSoFarLowerTheQuotaAndANewBetRaisesTheFirstSideOfItsContestant) {
  InfoFwqWarBet bets = guessing();
  EXPECT_EQ(bets.lastSilver, 50000);
  bets.setGuessSilverAdd(502, 10000);
  EXPECT_EQ(bets.getGuessSilver(502), 30000);
  EXPECT_EQ(bets.lastSilver, 40000);
  EXPECT_EQ(bets.pkList[0][1]->guess_silver, 10000);
  EXPECT_EQ(bets.pkList[1][1]->guess_silver, 0);
  // A contestant without a bet yet gets one.
  EXPECT_EQ(bets.getGuessSilver(503), 0);
  bets.setGuessSilverAdd(503, 20000);
  EXPECT_EQ(bets.getGuessSilver(503), 20000);
  bets.setFlowersAdd(502, 3);
  bets.setEggsAdd(999, 3);
  EXPECT_EQ(bets.pkList[0][1]->flowers, 7);
  EXPECT_EQ(bets.pkList[1][1]->flowers, 0);
}

// Rates stay texts and are picked by the round, here 3. A server number sent as the text "8" still
// matches the number 8.
TEST(TournamentGuess, AFormerChampionBetsAtTheChampionsRateOfTheRoundAndOwnServersAreKnown) {
  const InfoFwqWarBet bets = guessing();
  EXPECT_EQ(bets.getGuessRate(503), "1.2");
  EXPECT_EQ(bets.getGuessRate(501), "1.8");
  EXPECT_TRUE(bets.isOwnServer(8));
  EXPECT_FALSE(bets.isOwnServer(9));
}

TEST(TournamentGuess, AGuessingStateWithoutBetsOrChampionsLeavesTheWholeQuota) {
  const InfoFwqWarBet bets(parse(R"({"guess_max_silver": 70000, "all_guess": [], "last_champion": null})"));
  EXPECT_EQ(bets.lastSilver, 70000);
  EXPECT_FALSE(bets.isChampion(0));
}

// 25000 of silver gives 2, as the part below ten thousand is dropped; a quota of -20000 gives 0
// and not -2.
TEST(TournamentGuess, TheBetChooserGoesToTheWholeTenThousandsOfTheSmallerOfSilverAndQuota) {
  EXPECT_EQ(BetXiazhuAlert::highest(25000, 1000000), 2);
  EXPECT_EQ(BetXiazhuAlert::highest(500000, 9999), 0);
  EXPECT_EQ(BetXiazhuAlert::highest(9999, 500000), 0);
  EXPECT_EQ(BetXiazhuAlert::highest(500000, -20000), 0);
}

}  // namespace
