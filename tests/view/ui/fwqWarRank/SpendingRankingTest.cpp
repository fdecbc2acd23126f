/*
 * Checks how a ranking page turns raw server-style JSON into rewards, ranks and texts. The first
 * tests call the info classes on literal data: a rank is looked up in a tier list, gaps in the top
 * list get a rank, and a last rank is judged against the last rewarded one. The text tests build
 * what they expect through Lan as well, so they pin which entry and arguments are chosen, not the
 * wording.
 */
#include <gtest/gtest.h>

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/ui/fwqWarRank/LishiAlertBar.h"
#include "view/ui/fwqWarRank/TierRows.h"
#include "view/ui/fwqWarRank/info/InfoFwqWarRank.h"
#include "view/ui/fwqWarRank/info/InfoZhengdian.h"

namespace {

// The result is dereferenced unchecked, so the literal must be valid JSON.
Value parse(const char* text) { return *Json::parse(text); }

TEST(SpendingRanking, TheFirstTierThatHoldsAPlaceGivesItsRewardAndAnEndOfZeroHasNoEnd) {
  const Value tiers = parse(R"([
    {"start_rank": 1, "end_rank": 1, "reward": [{"type": "user", "id": 1, "num": 5}]},
    {"start_rank": 2, "end_rank": 5, "reward": [{"type": "user", "id": 1, "num": 3}]},
    {"start_rank": 4, "end_rank": 0, "reward": [{"type": "user", "id": 1, "num": 1}]}])");
  // -1 stands for "no reward" and cannot be mistaken for one of the amounts 5, 3 and 1.
  const auto first = [&](int rank) {
    const DropList rewards = InfoFwqWarRank::rankAward(tiers, rank);
    return rewards.empty() ? -1 : static_cast<int>(rewards.front().num);
  };
  EXPECT_EQ(first(0), -1);
  EXPECT_EQ(first(1), 5);
  EXPECT_EQ(first(4), 3);  // The earlier of two overlapping tiers.
  EXPECT_EQ(first(6), 1);
  EXPECT_EQ(first(9999), 1);
  EXPECT_EQ(InfoFwqWarRank::rankAward(parse(R"([{"start_rank": 2, "end_rank": 3}])"), 1).size(), 0u);
}

TEST(SpendingRanking, AnEmptyPlaceTakesItsPositionAsRank) {
  const InfoFwqWarRank ranking(parse(R"({"my_rank": 3, "status": 2, "top": [{"rank": 1, "name": "a"}, [], null]})"));
  ASSERT_EQ(ranking.top.size(), 3u);
  EXPECT_FALSE(ranking.top[0].isNull);
  EXPECT_TRUE(ranking.top[1].isNull);
  EXPECT_EQ(ranking.top[1].rank, 2);
  EXPECT_EQ(ranking.top[2].rank, 3);
}

// Rank 0 means no place and counts as missed. The limit is inclusive: with max_rank 10, rank 10
// still won and 11 did not.
TEST(SpendingRanking, TheLastHourWonNothingBeyondTheLastRewardedPlaceOrWithoutAPlace) {
  for (const auto& [last, missed] :
       {std::pair(0, true), std::pair(10, false), std::pair(11, true), std::pair(1, false)}) {
    EXPECT_EQ(InfoZhengdian(Value::object({{"last_rank", last}, {"max_rank", 10}})).lastRankMissed(), missed) << last;
  }
}

class SpendingRankingTexts : public SampleWorldTest {};

TEST_F(SpendingRankingTexts, TiersNameOnePlaceAnOpenEndOrARange) {
  const auto red = [](const char* number) { return RTools::textAddColor(number, "#E60000"); };
  // The start is a string and the end a number, yet they must compare as equal for the one-place
  // text to be chosen.
  EXPECT_EQ(TierRows::tierText(parse(R"({"start_rank": "3", "end_rank": 3})")), Lan::t(90027, red("3")));
  EXPECT_EQ(TierRows::tierText(parse(R"({"start_rank": 4, "end_rank": 0})")), Lan::t(90028, red("4")));
  EXPECT_EQ(TierRows::tierText(parse(R"({"start_rank": 4, "end_rank": 9})")), Lan::t(90029, "#E60000", "4", "9"));
  // The place text is built first, coloured as a whole and then put into entry 90022. For 4 to 10
  // only the start is passed on.
  EXPECT_EQ(LishiAlertBar::placesText(parse(R"({"start_rank": 3, "end_rank": 3})")),
            Lan::t(90022, red(Lan::t(90023, 3).c_str())));
  EXPECT_EQ(LishiAlertBar::placesText(parse(R"({"start_rank": 4, "end_rank": 10})")),
            Lan::t(90022, red(Lan::t(90024, 4).c_str())));
}

}  // namespace
