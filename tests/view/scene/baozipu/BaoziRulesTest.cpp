/*
 * Checks the scoring, goals, clock and shuffle of the baozi game on plain values. Order matters in
 * two tests: the tally carries its state from one serve to the next, and the shuffle depends on
 * the shared random seed set just before it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "view/scene/baozipu/BaoziRules.h"

namespace {

using namespace baozipu;

TEST(BaoziRules, TheFourthRightServeOfARunAndEachLaterOneAddAComboPoint) {
  ServeTally tally;
  EXPECT_EQ(tally.right(), 0);
  EXPECT_EQ(tally.right(), 0);
  EXPECT_EQ(tally.right(), 0);
  EXPECT_EQ(tally.right(), 1);
  EXPECT_EQ(tally.right(), 2);
  tally.endRun();  // A wrong serve, or more than the gap between two right ones.
  EXPECT_EQ(tally.right(), 0);
  // endRun() breaks the run but takes nothing back: 5 serves before it and 1 after make 6, and the
  // 2 combo points stay, for a total of 8.
  EXPECT_EQ(tally.correct, 6);
  EXPECT_EQ(tally.combo, 2);
  EXPECT_EQ(tally.total(), 8);
}

TEST(BaoziRules, GoalIsTheFirstStepNotBelowTheScoreThenTheMaximum) {
  const Steps steps{{100, 280, 500}, 600};
  const std::pair<int, int> cases[] = {{0, 100},   {100, 100}, {101, 280}, {280, 280},
                                       {281, 500}, {500, 500}, {501, 600}};
  // A score equal to a step still has that step as its goal; one point more moves on, as 280 to
  // 281 does.
  for (const auto& [score, goalShown] : cases) EXPECT_EQ(goal(score, steps), goalShown) << score;
  EXPECT_TRUE(onStep(280, steps));
  EXPECT_FALSE(onStep(281, steps));
}

TEST(BaoziRules, ClockShowsHoursMinutesAndSecondsAndStopsAtZero) {
  EXPECT_EQ(clockText(60), "00:01:00");
  EXPECT_EQ(clockText(3725), "01:02:05");
  EXPECT_EQ(clockText(0), "00:00:00");
  EXPECT_EQ(clockText(-2), "00:00:00");
}

TEST(BaoziRules, ShuffleKeepsEveryItemAndFollowsTheSeed) {
  std::vector<int> first(30), second(30);
  for (int i = 0; i < 30; ++i) first[i] = second[i] = i;
  Random::seed(11);
  shuffle(first);
  // Seeded again, or the second shuffle would carry on from where the first left the generator.
  Random::seed(11);
  shuffle(second);
  EXPECT_EQ(first, second);
  std::vector<int> sorted = first;
  std::ranges::sort(sorted);
  // The values are all different, so a lost or doubled item would show once sorted.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(sorted[i], i);
}

}  // namespace
