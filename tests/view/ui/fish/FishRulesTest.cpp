/*
 * Checks the fishing rules as plain functions: the activity bar over its cycle of 500 points, the
 * three-line log, and the net position read from XML.
 */
#include <gtest/gtest.h>

#include "view/ui/fish/fishing/FishRules.h"

namespace {

TEST(FishRules, TheActivityBarOpensBoxesAndMovesItsCounterByPoints) {
  struct Case {
    int points;
    std::array<bool, 3> open;
    int goal;
    int shown;
  };
  // A milestone just reached is still the goal: at 100 the first box is open and the goal stays 0,
  // at 150 it is 1. At 500 and 1000 the bar starts over with all boxes shut.
  const Case cases[] = {
      {0, {false, false, false}, 0, 0},    {99, {false, false, false}, 0, 99}, {100, {true, false, false}, 0, 100},
      {150, {true, false, false}, 1, 150}, {200, {true, true, false}, 1, 200}, {250, {true, true, false}, 2, 250},
      {499, {true, true, false}, 2, 499},  {500, {false, false, false}, 0, 0}, {1000, {false, false, false}, 0, 0},
  };
  for (const Case& each : cases) {
    const auto state = FishRules::active(each.points);
    EXPECT_EQ(state.open, each.open) << each.points;
    EXPECT_EQ(state.goal, each.goal) << each.points;
    EXPECT_EQ(state.points, each.shown) << each.points;
  }
  // A second cycle starts again from the first box.
  const auto second = FishRules::active(620);
  EXPECT_EQ(second.points, 120);
  EXPECT_EQ(second.goal, 1);
}

TEST(FishRules, TheLogKeepsTheLastThreeOldestFirst) {
  std::deque<std::string> lines;
  // Adding "d" to a full log drops "a" from the front.
  for (const char* line : {"a", "b", "c", "d"}) FishRules::addLine(lines, line);
  EXPECT_EQ(lines, (std::deque<std::string>{"b", "c", "d"}));
}

TEST(FishRules, TheNetStandsWhereItsFileSaysOrAtItsDefault) {
  const std::string xml = "<wang><color_1><x>300</x><y>230</y></color_1><color_2><x>12</x><y>7</y></color_2></wang>";
  EXPECT_EQ(FishRules::netPosition(xml, 1), (Point{300, 230}));
  EXPECT_EQ(FishRules::netPosition(xml, 2), (Point{12, 7}));
  // A colour without an entry and a text that cannot be parsed give the same default point.
  EXPECT_EQ(FishRules::netPosition(xml, 3), (Point{330, 245}));
  EXPECT_EQ(FishRules::netPosition("not xml", 1), (Point{330, 245}));
}

}  // namespace
