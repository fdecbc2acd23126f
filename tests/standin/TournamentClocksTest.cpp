// The tournament's clocks are deadlines that the stand-in keeps: a round's card, and its screen, count down to the end
// of its step and then show the next one, the synchronisation's cool-down runs out and a sync starts it again, and both
// hold across a restart of the stand-in on its saved state.
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

using namespace std::chrono_literals;

class TournamentClocks : public testing::Test {
 protected:
  Value ask(const std::string& name) {
    standin::Player& veteran = *world.findPlayer("veteran");
    return world.answer(name, Value::list({7, "vel", 100, 0}), veteran).value();
  }
  // Each round's status and seconds left, as "status/seconds".
  std::vector<std::string> rounds() {
    std::vector<std::string> shown;
    for (const Value& row : ask("ServerPkService.inServer")["content"]["round_info"])
      shown.push_back(concat(row["status"].toInt(), "/", row["cd_time"].toInt()));
    return shown;
  }
  int content(const std::string& name, const std::string& field) { return ask(name)["content"][field].toInt(); }
  // A round's screen, as "status/seconds".
  std::string round(int which) {
    standin::Player& veteran = *world.findPlayer("veteran");
    const Value shown =
        world.answer("ServerPkService.inRound", Value::list({7, "vel", 3, which, 0, 2}), veteran).value()["content"];
    return concat(shown["status"].toInt(), "/", shown["cd_time"].toInt());
  }

  standin::World world{sourceFolder() + "/sample", "veteran", {}};
};

TEST_F(TournamentClocks, RoundsMoveOnAtTheEndOfEachStep) {
  const struct {
    std::chrono::seconds later;  // Since the step before.
    std::vector<std::string> rounds;
    int nextRound;
  } steps[] = {
      {0s, {"3/0", "2/600", "1/3600", "0/7200", "0/14400", "0/21600"}, 3},
      {900s, {"3/0", "3/0", "1/2700", "0/6300", "0/13500", "0/20700"}, 3},
      // Round 3's bets close: its fights begin, and no round takes bets until round 4's open.
      {2700s, {"3/0", "3/0", "2/3600", "0/3600", "0/10800", "0/18000"}, 3},
      {3600s, {"3/0", "3/0", "3/0", "1/3600", "0/7200", "0/14400"}, 4},
      {20h, {"3/0", "3/0", "3/0", "3/0", "3/0", "3/0"}, 3},
  };
  for (const auto& step : steps) {
    Loop::advance(step.later);
    SCOPED_TRACE(step.later.count());
    EXPECT_EQ(rounds(), step.rounds);
    EXPECT_EQ(content("ServerPkService.inServer", "next_round"), step.nextRound);
  }
}

// A round's screen shows what its card shows; one that the list has not shown yet, the sample's figures.
TEST_F(TournamentClocks, ARoundsScreenShowsTheStepOfItsCard) {
  EXPECT_EQ(round(3), "2/1800");
  EXPECT_EQ(round(1), "2/300");
  rounds();
  EXPECT_EQ(round(1), "3/0") << "the preliminary round, which its card shows finished";
  Loop::advance(3700s);
  EXPECT_EQ(round(3), "2/3500");
  EXPECT_EQ(round(2), "3/0");
  Loop::advance(3500s);
  EXPECT_EQ(round(3), "3/0");
  EXPECT_EQ(rounds()[3], "1/3600");
}

TEST_F(TournamentClocks, TheSyncCoolDownRunsOutAndASyncStartsItAgain) {
  EXPECT_EQ(content("ServerPkService.inServer", "sync_cd_time"), 90);
  EXPECT_EQ(ask("ServerPkService.sync")["result"].toInt(), 1) << "a sync before the cool-down is over";
  Loop::advance(60s);
  EXPECT_EQ(content("ServerPkService.inServer", "sync_cd_time"), 30);
  Loop::advance(30s);
  EXPECT_EQ(content("ServerPkService.inServer", "sync_cd_time"), 0);
  EXPECT_EQ(content("ServerPkService.sync", "cd_time"), 3600);
  Loop::advance(600s);
  EXPECT_EQ(content("ServerPkService.inServer", "sync_cd_time"), 3000);
  // The same figure again, after the next cool-down, is a new clock.
  Loop::advance(3000s);
  EXPECT_EQ(content("ServerPkService.sync", "sucess"), 1);
  EXPECT_EQ(content("ServerPkService.inServer", "sync_cd_time"), 3600);
}

TEST_F(TournamentClocks, ARestartKeepsTheDeadlines) {
  rounds();
  Loop::advance(300s);
  world = standin::World(world, world.players(), world.seeds());
  Loop::advance(300s);
  EXPECT_EQ(rounds(), (std::vector<std::string>{"3/0", "3/0", "1/3000", "0/6600", "0/13800", "0/21000"}));
  EXPECT_EQ(content("ServerPkService.inServer", "sync_cd_time"), 0);
}

}  // namespace
