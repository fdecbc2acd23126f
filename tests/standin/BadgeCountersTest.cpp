// The badges of the log-in and the heartbeat count what the player's state holds now, not what the sample wrote.
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

class BadgeCounters : public testing::Test {
 protected:
  Value ask(const std::string& name, Value args = Value::list({})) {
    Value call = Value::list({veteran.id()});
    for (const Value& arg : args) call.push(arg);
    return world.answer(name, call, veteran).value()["content"];
  }

  standin::World world{sourceFolder() + "/sample", "veteran", {}};
  standin::Player& veteran = *world.findPlayer("veteran");
};

TEST_F(BadgeCounters, TheHeartbeatsCountersFollowWhatTheyCount) {
  const Value first = ask("LoginService.login")["tips"];
  EXPECT_EQ(first["new_year_free_num"].toInt(), veteran.get("banger.free").toInt());
  EXPECT_EQ(first["num"]["champion_num"].toInt(), veteran.get("arena.match_num").toInt());
  const int tries = ask("LoginService.refresh")["tips"]["num"]["zhixian_num"].toInt();

  ask("NewYearService.baozhu", Value::list({0}));
  veteran.set("arena.match_num", 0);
  veteran.add("branch.quests.0.changelle_num", -1);
  const Value tips = ask("LoginService.refresh")["tips"];
  EXPECT_EQ(tips["new_year_free_num"].toInt(), first["new_year_free_num"].toInt() - 1);
  EXPECT_EQ(tips["num"]["champion_num"].toInt(), 0);
  EXPECT_EQ(tips["num"]["zhixian_num"].toInt(), tries - 1);
  // The counters that no state of his counts stay as written.
  EXPECT_EQ(tips["num"]["free_yunyou"], first["num"]["free_yunyou"]);
}

// The month card's badge counts today's gold while it waits: once taken, the next heartbeat and log-in say 0, where
// they said 1 again and the badge came back after every restart.
TEST_F(BadgeCounters, TheMonthCardsBadgeGoesWithTodaysGold) {
  EXPECT_EQ(ask("LoginService.login")["tips"]["month_card_tips"].toInt(), 1);
  ask("MonthCardService.getAward");
  EXPECT_EQ(ask("LoginService.refresh")["tips"]["month_card_tips"].toInt(), 0);
  EXPECT_EQ(ask("LoginService.login")["tips"]["month_card_tips"].toInt(), 0);
}

}  // namespace
