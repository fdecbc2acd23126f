/*
 * Checks the result window's two pieces of text: the time as separate hours and minutes, and the
 * line about the player's own alliance, chosen from its rank and wave.
 */
#include <gtest/gtest.h>

#include "core/Lan.h"
#include "support/SampleWorldTest.h"
#include "view/scene/xiangyangkill/ResultShow.h"

namespace {

class LastDefence : public SampleWorldTest {};

TEST(LastDefenceTime, HoursAndMinutesAreTwoDigitsAndSecondsAreDropped) {
  const struct {
    int seconds;
    const char* hours;
    const char* minutes;
  } cases[] = {
      {3725, "01", "02"}, {59, "00", "00"}, {0, "00", "00"}, {60, "00", "01"}, {36000 + 59 * 60 + 59, "10", "59"},
      {-5, "00", "00"}};
  for (const auto& c : cases) {
    const auto [hours, minutes] = ResultShow::hoursMinutes(c.seconds);
    EXPECT_EQ(hours, c.hours) << c.seconds;
    EXPECT_EQ(minutes, c.minutes) << c.seconds;
  }
}

TEST_F(LastDefence, TheOwnLineNamesNoAllianceNoWaveOrWaveAndPlace) {
  // Rank 0 is tested first, so the wave of 7 beside it is ignored; only a ranked alliance gets as
  // far as the check for wave 0.
  EXPECT_EQ(ResultShow::userLine(json("{my_rank: 0, my_round: 7}")), Lan::t(44010));
  EXPECT_EQ(ResultShow::userLine(json("{my_rank: 4, my_round: 0}")), Lan::t(44011));
  // The wave comes before the place in the arguments, and a rank sent as text is read as a number.
  EXPECT_EQ(ResultShow::userLine(json("{my_rank: '2', my_round: 10}")), Lan::t(44012, 10, 2, "#ffea00"));
  EXPECT_NE(Lan::t(44012, 10, 2, "#ffea00").find("<font color='#ffea00'>10</font>"), std::string::npos);
}

}  // namespace
