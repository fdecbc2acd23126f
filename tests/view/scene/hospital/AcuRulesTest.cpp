/*
 * Checks the calculations behind the hospital's acupuncture screens: which medicine is picked, how
 * the level bar moves, how many units can be spent, and which pictures, colours and texts are
 * chosen. AcuRules is called with plain numbers and keeps nothing between these calls, so the
 * tests need neither a screen nor an order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/data/Date.h"
#include "platform/data/Json.h"
#include "view/scene/hospital/AcuRules.h"

namespace {

using AcuRules::BarPlan;

// Each pair is a cost in needles and a status; ids count up from 1 in the order given.
std::vector<AcuMedicine> medicines(std::initializer_list<std::pair<int, int>> costAndStatus) {
  std::vector<AcuMedicine> list;
  int id = 1;
  for (const auto& [cost, status] : costAndStatus) {
    list.emplace_back(*Json::parse("{\"id\": " + std::to_string(id++) + ", \"need_needle\": " + std::to_string(cost) +
                                   ", \"status\": " + std::to_string(status) + "}"));
  }
  return list;
}

// The answer is an index from 0, not an id. Four needles pay for the costs 1, 2 and 3, so index 2
// is taken; with status 0 there, the pick falls back to index 1. A cost equal to the needles held
// is still payable.
TEST(AcuRules, TheAutomaticPickTakesTheLastUsableMedicineThatTheNeedlesPayFor) {
  EXPECT_EQ(AcuRules::autoPick(medicines({{1, 1}, {2, 1}, {3, 1}, {6, 1}, {8, 1}, {10, 1}}), 4), 2);
  EXPECT_EQ(AcuRules::autoPick(medicines({{1, 1}, {2, 1}, {3, 0}, {6, 1}, {8, 1}, {10, 1}}), 4), 1);
  EXPECT_EQ(AcuRules::autoPick(medicines({{1, 1}, {2, 1}, {3, 1}, {6, 1}, {8, 1}, {10, 1}}), 10), 5);
  EXPECT_EQ(AcuRules::autoPick(medicines({{1, 1}, {2, 1}}), 0), std::nullopt);
  EXPECT_EQ(AcuRules::autoPick({}, 5), std::nullopt);
}

// The level number has to wait in just those cases with two steps, where the bar first fills up
// for the level still shown. From level 3 to 4 with 25 of 100, it runs to 1 and then to 0.25.
TEST(AcuRules, TheLevelBarPlansItsStepsFromWhatItShowed) {
  struct Case {
    int level;
    double need, cur;
    int shown;
    double last;
    std::vector<double> steps;
    bool now;
  };
  const Case cases[] = {
      {4, 100, 25, 3, 0.5, {1, 0.25}, false},  // A level gained: fill, start over, then the new share.
      {3, 100, 60, 3, 0.5, {0.6}, true},       // Within the level.
      {5, 100, 0, 4, 0.6, {1, 0}, false},      // Gained with nothing over: fill, then empty.
      {5, 100, 0, 5, 0, {0}, true},            // Nothing gathered, and the bar was empty.
      {5, 100, 0, 5, 1, {0}, true},           {21, 0, 0, 20, 0.9, {1}, true},  // The last level.
      {7, 100, 150, 7, 0.2, {1}, true},                                        // More than the level needs.
      {9, 100, 40, 0, 0, {0.4}, true},   // The first answer shows its level at once.
      {3, 0, 0, 2, 0.3, {1, 0}, false},  // A need of 0 below the last level reads as nothing gathered.
  };
  for (const Case& c : cases) {
    const BarPlan plan = AcuRules::planBar(c.level, c.need, c.cur, c.shown, c.last);
    EXPECT_EQ(plan.steps, c.steps) << "level " << c.level << ", " << c.cur << " of " << c.need;
    EXPECT_EQ(plan.showLevelNow, c.now) << "level " << c.level << ", " << c.cur << " of " << c.need;
  }
}

// The amount held is divided by the cost and cut: 100 by 7 gives 14. Having nothing comes before a
// cost of 0, so 0 and 0 give 0 and not the largest int. NaN has to be caught too, as converting it
// to int is undefined.
TEST(AcuRules, TheCountHasNoLimitOfItsOwnWhenAUnitCostsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(AcuRules::highestCount(100, 7), 14);
  EXPECT_EQ(AcuRules::highestCount(50, 20), 2);
  EXPECT_EQ(AcuRules::highestCount(45, 1, 30), 30);
  EXPECT_EQ(AcuRules::highestCount(5, 1, 3), 3);
  EXPECT_EQ(AcuRules::highestCount(5, 7), 0);
  EXPECT_EQ(AcuRules::highestCount(12, 1, 0), 0);
  EXPECT_EQ(AcuRules::highestCount(0, 0), 0);
  EXPECT_EQ(AcuRules::highestCount(nan, 3), 0);
  EXPECT_EQ(AcuRules::highestCount(10, 0), std::numeric_limits<int>::max());
  EXPECT_EQ(AcuRules::highestCount(10, 0, 18), 18);
}

// From 3200 to 5000 there are 1800 to fill, which is 18 units of 100, or the 12 held if there are
// no more. The preview is the share within the level: 50 of 200 is 25 percent, held at 100 when
// the level has no span or is exceeded.
TEST(AcuRules, ThePourSuggestsWhatFillsTheQualityAndPreviewsItsLevel) {
  EXPECT_EQ(AcuRules::suggestedPour(5000, 3200, 100, 12), 12);
  EXPECT_EQ(AcuRules::suggestedPour(5000, 3200, 100, 30), 18);
  EXPECT_EQ(AcuRules::suggestedPour(5000, 3250, 100, 30), 18);  // The part of a unit counts as one.
  EXPECT_EQ(AcuRules::suggestedPour(5000, 5000, 100, 30), 0);
  EXPECT_EQ(AcuRules::suggestedPour(5000, 3200, 0, 7), 7);  // A server's 0 a unit: all that is held.
  EXPECT_EQ(AcuRules::previewPercent(3450, 3400, 200), 25);
  EXPECT_EQ(AcuRules::previewPercent(5000, 5000, 0), 100);
  EXPECT_EQ(AcuRules::previewPercent(5300, 5000, 100), 100);
}

// The fill moves from 38 when empty to -57 when full, 95 in all, so half full is 38 less 47.5.
// Amounts outside the measure stop at these ends.
TEST(AcuRules, TheCentreFillsWithTheEnergyAndCountsWholeElixirs) {
  EXPECT_DOUBLE_EQ(AcuRules::centreFillY(250, 100), -57);
  EXPECT_DOUBLE_EQ(AcuRules::centreFillY(0, 100), 38);
  EXPECT_DOUBLE_EQ(AcuRules::centreFillY(50, 100), -9.5);
  EXPECT_DOUBLE_EQ(AcuRules::centreFillY(10, 0), -57);  // Above any full measure.
  EXPECT_DOUBLE_EQ(AcuRules::centreFillY(0, 0), 38);
  EXPECT_DOUBLE_EQ(AcuRules::centreFillY(-5, 100), 38);
  EXPECT_EQ(AcuRules::collectable(250, 100), 2);
  EXPECT_EQ(AcuRules::collectable(99, 100), 0);
  EXPECT_EQ(AcuRules::collectable(250, 0), 0);
}

// Values outside a table get a fallback: black for quality 11, an empty prefix for 0, and node 1
// for ids such as 2500 and 7000.
TEST(AcuRules, QualitiesAndNodesReadTheirTables) {
  EXPECT_EQ(AcuRules::qualityHtmlColor(1), "#530E06");
  EXPECT_EQ(AcuRules::qualityHtmlColor(1, true), "#FFF1D4");
  EXPECT_EQ(AcuRules::qualityHtmlColor(2, true), "#006600");
  EXPECT_EQ(AcuRules::qualityHtmlColor(11), "#000000");
  EXPECT_EQ(AcuRules::effectPrefix(9), "whiteBlack00");
  EXPECT_EQ(AcuRules::effectPrefix(0), "");
  EXPECT_EQ(AcuRules::qualityTextId(10), 41319u);
  EXPECT_EQ(AcuRules::qualityTextId(12), 41086u);
  EXPECT_EQ(AcuRules::nodeIndex(3000), 3);
  EXPECT_EQ(AcuRules::nodeIndex(6000), 6);
  EXPECT_EQ(AcuRules::nodeIndex(7000), 1);
  EXPECT_EQ(AcuRules::nodeIndex(0), 1);
  EXPECT_EQ(AcuRules::nodeIndex(2500), 1);
  EXPECT_EQ(AcuRules::iconPicture(9), "icon_9");
  EXPECT_EQ(AcuRules::namePicture(3000, 9), "txt_3_3");
  EXPECT_EQ(AcuRules::namePicture(3000, 4), "txt_3");
  EXPECT_EQ(AcuRules::namePicture(6000, 10), "txt_6_6");
}

TEST(AcuRules, ClocksAndDatesReadInTwoDigits) {
  EXPECT_EQ(AcuRules::clockText(3725), "01:02:05");
  EXPECT_EQ(AcuRules::clockText(0), "00:00:00");
  EXPECT_EQ(AcuRules::clockText(-4), "00:00:00");
  // The moment is built from local time, so the expected text holds in any time zone; the division
  // turns milliseconds into seconds.
  const int64_t lateOnNewYearsEve =
      Date{.year = 2026, .month = 12, .day = 31, .hour = 23, .minute = 30}.toLocalTime() / 1000;
  EXPECT_NE(AcuRules::endDateHtml(lateOnNewYearsEve + 2 * 86400).find(">2027-01-02 23:30<"), std::string::npos);
  const int64_t morning = Date{.year = 2015, .month = 3, .day = 1, .hour = 9, .minute = 5}.toLocalTime() / 1000;
  EXPECT_EQ(AcuRules::endDateHtml(morning),
            "<font color='#544307'><font color='#ca3604'>2015-03-01 09:05</font></font>");
}

}  // namespace
