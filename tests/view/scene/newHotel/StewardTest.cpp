/*
 * Checks the steward's price, silver and progress arithmetic on records parsed straight from JSON,
 * without opening a panel. Numbers arrive both bare and quoted in these records, and both forms
 * must add up.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "view/scene/newHotel/hotelSteward/HotelStewarButton.h"
#include "view/scene/newHotel/hotelSteward/HotelStewarTrusteeshipPanel.h"

namespace {

using namespace newHotel;

// The price list is indexed by the number of kinds chosen, so counts up to three hit zeros and the
// fifth costs 60 in total, not 30 + 60.
TEST(InnSteward, GoldIsAskedOnlyForAFourthAndFifthKind) {
  const Value prices = *Json::parse("[0, 0, 0, 0, 30, 60]");
  EXPECT_EQ(stewardGold(prices, 0), 0);
  EXPECT_EQ(stewardGold(prices, 3), 0);
  EXPECT_EQ(stewardGold(prices, 4), 30);
  EXPECT_EQ(stewardGold(prices, 5), 60);
}

TEST(InnSteward, SilverFollowsTheHighOption) {
  const std::vector<StewardKind> chosen{
      StewardKind(*Json::parse(R"({"type": 2, "silver": 200, "silver_high": "600"})")),
      StewardKind(*Json::parse(R"({"type": 1, "silver": "300", "silver_high": 900})"))};
  EXPECT_EQ(stewardSilver(chosen, false), 500);
  EXPECT_EQ(stewardSilver(chosen, true), 1500);
  EXPECT_EQ(stewardSilver({}, true), 0);
}

// The first batch would reach 8 + 6 = 14 and is cut to 12; a further batch changes nothing.
TEST(InnSteward, BatchesNeverPassTheTotal) {
  StewardStatus status(*Json::parse(R"({"left_time": 61, "passed_num": 8, "total_num": 12, "steward_num": 6})"));
  status.addBatch();
  EXPECT_EQ(status.passed_num, 12);
  EXPECT_EQ(status.stillToHandle(), 0);
  status.addBatch();
  EXPECT_EQ(status.passed_num, 12);
}

}  // namespace
