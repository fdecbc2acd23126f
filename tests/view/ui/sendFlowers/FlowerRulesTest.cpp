/*
 * Two rules of the flower screens are checked against tables of cases: the wording of an elapsed
 * time in a log line and the largest number of items that one purchase may take. Both are called
 * as static functions, with no screen open.
 */
#include <gtest/gtest.h>

#include "core/Lan.h"
#include "support/SampleWorldTest.h"
#include "view/ui/sendFlowers/BuyItemAlert.h"
#include "view/ui/sendFlowers/LogItem.h"

namespace {

using FlowerRules = SampleWorldTest;

TEST_F(FlowerRules, LogSaysHowLongAgoInWholeHoursDaysOrMonths) {
  const struct {
    double seconds;
    std::string text;
  } cases[] = {
      {0, Lan::t(34069)},
      {3599, Lan::t(34069)},
      {11 * 3600 + 3599, "11" + Lan::t(34071)},
      {12 * 3600, Lan::t(34072)},
      {23 * 3600 + 10, Lan::t(34072)},
      {30 * 3600, "1" + Lan::t(34073)},
      {29 * 86400 + 82800, "29" + Lan::t(34073)},
      {800 * 3600, "1" + Lan::t(34074)},
      {-3600, ""},
  };
  for (const auto& each : cases) EXPECT_EQ(LogItem::timeText(each.seconds), each.text) << each.seconds;
}

TEST(FlowerPurchase, StopsAtWhatThePlayerCanPayThePurchasesLeftAndAHundred) {
  const BuyItemAlert::Offer silver{.payType = 0, .price = 2000};
  const BuyItemAlert::Offer gold{.payType = 1, .price = 20};
  const struct {
    const BuyItemAlert::Offer& offer;
    double balance;
    int left, most;
  } cases[] = {
      {silver, 80000, 10, 10},  // Silver for 40, ten purchases left.
      {silver, 7999, 10, 3},    // Cut toward zero.
      {silver, 1999, 10, 0},    // Not one.
      {silver, 1e9, 500, 100},  // Never more than a hundred.
      {gold, 10000, 0, 100},    // Gold for 500; the purchases left count only for silver.
      {gold, 19, 5, 0},
  };
  // The smallest limit wins: 7999 silver at 2000 each is 3.99, cut to 3, while 1e9 silver with 500
  // purchases left stops at 100.
  for (const auto& each : cases) {
    EXPECT_EQ(BuyItemAlert::largestCount(each.offer, each.balance, each.left), each.most)
        << each.offer.payType << " " << each.balance;
  }
}

}  // namespace
