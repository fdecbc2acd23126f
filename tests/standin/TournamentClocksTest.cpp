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
  // The guessing, as "round status/seconds first pair".
  std::string guessing() {
    standin::Player& veteran = *world.findPlayer("veteran");
    const Value shown =
        world.answer("ServerPkService.inRound", Value::list({7, "vel", 3, 0, 0, 2}), veteran).value()["content"];
    return concat(shown["round"].toInt(), " ", shown["status"].toInt(), "/", shown["cd_time"].toInt(), " ",
                  shown["all_event"][0]["id"].toInt());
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

// The guessing is that of the round whose bets are open, with its card's step and clock and its own pairs; while the
// bets are closed, of the round whose fights run, and once the final has ended, of the final.
TEST_F(TournamentClocks, TheGuessingIsOfTheRoundWhoseBetsAreOpen) {
  const struct {
    std::chrono::seconds later;  // Since the step before.
    std::string guessing;
  } steps[] = {
      {0s, "3 1/3600 31"}, {3600s, "3 2/3600 31"}, {3600s, "4 1/3600 41"},
      {2h, "5 1/3600 51"}, {2h, "6 1/3600 61"},    {2h, "6 3/0 61"},
  };
  for (const auto& step : steps) {
    Loop::advance(step.later);
    SCOPED_TRACE(step.later.count());
    EXPECT_EQ(guessing(), step.guessing);
  }
}

// A day after the final the next tournament begins, and again a day after its final: its preliminary round takes
// sign-ups for an hour, each later round waits for the one before it, and the player is asked to sign up again.
TEST_F(TournamentClocks, TheNextTournamentBeginsADayAfterTheFinal) {
  const std::vector<std::string> over(6, "3/0");
  const std::vector<std::string> begun{"0/3600", "0/10800", "0/18000", "0/25200", "0/32400", "0/39600"};
  rounds();
  Loop::advance(8h);
  EXPECT_EQ(rounds(), over) << "the final has ended";
  Loop::advance(24h - 1s);
  EXPECT_EQ(rounds(), over);
  EXPECT_EQ(content("ServerPkService.inServer", "server_uid"), 30001);
  Loop::advance(1s);
  EXPECT_EQ(rounds(), begun);
  EXPECT_EQ(content("ServerPkService.inServer", "server_uid"), 0);
  Loop::advance(3h);
  EXPECT_EQ(rounds(), (std::vector<std::string>{"3/0", "1/3600", "0/7200", "0/14400", "0/21600", "0/28800"}));
  EXPECT_EQ(content("ServerPkService.inServer", "next_round"), 2);
  EXPECT_EQ(guessing(), "2 1/3600 21");
  // That tournament's final ends ten hours later; a day after it the next begins, and one unmet for longer still
  // begins on the day after its last final.
  Loop::advance(34h - 1s);
  EXPECT_EQ(rounds(), over);
  Loop::advance(1s);
  EXPECT_EQ(rounds(), begun);
  Loop::advance(2 * 37h + 30min);
  EXPECT_EQ(rounds(), (std::vector<std::string>{"0/1800", "0/9000", "0/16200", "0/23400", "0/30600", "0/37800"}));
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
