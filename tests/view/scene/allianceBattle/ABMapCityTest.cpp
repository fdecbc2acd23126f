#include <gtest/gtest.h>

#include "view/scene/allianceBattle/attack/ABMapCity.h"

using TapResult = ABMapCity::TapResult;
// The first row that fits decides what a tap on a city does.
TEST(ABMapCityTest, TapFollowsTheStartCountdownThenTheStateAndHolder) {
  struct Case {
    int startCD, state;
    bool own;
    TapResult tap;
  };
  const Case cases[] = {
      {5, 0, false, TapResult::NotStarted},     {5, 2, true, TapResult::NotStarted},
      {0, 0, false, TapResult::Enter},          {0, 1, true, TapResult::TipProtectMine},
      {0, 1, false, TapResult::ProtectedOther}, {0, 2, true, TapResult::TipBattleMine},
      {0, 2, false, TapResult::TipBattleEnemy}, {0, 3, true, TapResult::Clearing},
      {0, 7, false, TapResult::Clearing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ABMapCity::tapOf(c.startCD, c.state, c.own), c.tap) << c.startCD << " " << c.state << " " << c.own;
  }
}

// Fireworks only for a colour that rose and is not the top one; smoke only for members that fell.
TEST(ABMapCityTest, FireworksAndSmokeOnlyForARiseAndAFall) {
  EXPECT_TRUE(ABMapCity::fireworks(2, 3));
  EXPECT_TRUE(ABMapCity::fireworks(0, 1));  // A map built anew remembers no colour.
  EXPECT_FALSE(ABMapCity::fireworks(7, 8));
  EXPECT_FALSE(ABMapCity::fireworks(3, 3));
  EXPECT_FALSE(ABMapCity::fireworks(4, 2));
  EXPECT_TRUE(ABMapCity::smokes(6, 4));
  EXPECT_FALSE(ABMapCity::smokes(4, 4));
  EXPECT_FALSE(ABMapCity::smokes(4, 6));
}
