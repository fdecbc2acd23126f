// An event's exchange takes the whole price that its question names, and what its answer says of each row is kept.
#include "support/StandinTest.h"

namespace {

class EventExchanges : public SampleVeteranTest {
 protected:
  int rowState(int rowId) {
    for (const Value& row :
         ask("ActivityYunYingService.getInfo", Value::list({102}))["content"]["result"]["reward_list"])
      if (row["id"].toInt() == rowId) return row["get_reward"].toInt();
    return -1;
  }
};

// The soups' question names 50 gold and two steamed buns; the buns were left in the bag, and the answer marked the
// gold ingot's row taken though it was not.
TEST_F(EventExchanges, TheSoupsTakeTheirBunsAndLeaveTheIngotOpen) {
  const int gold = veteran.get("user_info.gold").toInt(), buns = held(50001), soups = held(50002);
  ask("ActivityYunYingService.getReward", Value::list({102, 12, 0}));
  EXPECT_EQ(veteran.get("user_info.gold").toInt(), gold - 50);
  EXPECT_EQ(held(50001), buns - 2);
  EXPECT_EQ(held(50002), soups + 5);
  EXPECT_EQ(rowState(11), 2) << "the ingot was not taken";
  EXPECT_EQ(rowState(12), 2) << "the soups may be had again";
}

// The ingot, once a day, stays taken in the state that the next details and a restart read.
TEST_F(EventExchanges, TheIngotTakenStaysTaken) {
  ask("ActivityYunYingService.getReward", Value::list({102, 11, 1}));
  EXPECT_EQ(rowState(11), 0);
  EXPECT_EQ(ask("ActivityYunYingService.getReward", Value::list({102, 11, 1}))["result"].toInt(), 1);
}

}  // namespace
