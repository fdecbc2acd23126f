// A clock met again after the player was away must have run on: the watch must fail one that started again or stood
// still, and pass one that ran down, one that counts up, and one that ran out meanwhile.
#include "drive/ClockWatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/GameManager.h"
#include "drive/Findings.h"
#include "drive/Journey.h"
#include "platform/data/Strings.h"
#include "ui/base/ClockOf.h"
#include "ui/base/RSprite.h"

namespace {

class ClockWatchTest : public testing::Test {
 protected:
  void SetUp() override { journey.run("start until=toolkit"); }

  // A panel that shows a text, as the harbour shows its countdown.
  Ref<RSprite> show(const char* text) {
    const auto panel = GameManager::gameBox->addAt<RSprite>({100, 100});
    panel->addLabel({}, text, {.size = 24});
    journey.step("wait 10ms");
    return panel;
  }

  drive::Journey journey;
};

TEST_F(ClockWatchTest, AClockMetAgainMustHaveRunWhileThePlayerWasAway) {
  struct Case {
    const char* what;
    const char* before;
    const char* after;  // Two minutes later.
    const char* fault;  // Part of it; empty for none.
  };
  const Case cases[] = {
      {"started again", "Refresh in 00:30:08", "Refresh in 00:30:08", "stood still"},
      {"started again from further", "Refresh in 00:29:00", "Refresh in 00:30:08", "started again"},
      {"ran down", "Refresh in 00:30:08", "Refresh in 00:28:08", ""},
      {"counts up", "Played 00:01:00", "Played 00:03:00", ""},
      {"ran out, and a new period began", "Refresh in 00:01:00", "Refresh in 00:30:00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drive::ClockWatch watch;
    Ref<RSprite> panel = show(c.before);
    EXPECT_EQ(join(watch.look(), "\n"), "");
    panel->dispose();
    EXPECT_EQ(join(watch.look(), "\n"), "");
    journey.step("wait 120s");
    panel = show(c.after);
    const std::string found = join(watch.look(), "\n");
    if (*c.fault) {
      EXPECT_THAT(found, testing::HasSubstr("clock-again: "));
      EXPECT_THAT(found, testing::HasSubstr(c.fault));
    } else {
      EXPECT_EQ(found, "");
    }
    panel->dispose();
  }
}

// While it shows, a clock is not met again; two clocks alike (rows of a list) are told apart by nothing and judged
// by neither; across a restart, every clock that the watch kept is away.
TEST_F(ClockWatchTest, OnlyAClockThatCameBackIsJudgedAndARestartLeavesEachAway) {
  drive::ClockWatch watch;
  Ref<RSprite> panel = show("Refresh in 00:30:08");
  watch.look();
  journey.step("wait 120s");
  EXPECT_EQ(join(watch.look(), "\n"), "") << "a clock that stayed in view";
  const Value kept = watch.kept();
  panel->dispose();

  drive::ClockWatch restarted;
  restarted.takeUp(kept);
  journey.step("wait 60s");
  panel = show("Refresh in 00:30:08");
  EXPECT_THAT(join(restarted.look(), "\n"), testing::HasSubstr("while the player was away"));
  panel->dispose();

  drive::ClockWatch rows;
  Ref<RSprite> first = show("Ends in 00:10:00"), second = show("Ends in 00:10:00");
  rows.look();
  first->dispose();
  second->dispose();
  rows.look();
  journey.step("wait 120s");
  first = show("Ends in 00:10:00");
  second = show("Ends in 00:10:00");
  EXPECT_EQ(join(rows.look(), "\n"), "");
}

// One place that shows the clock of whichever record is chosen: met again with another record chosen, it is judged
// against that record's own last reading, and the record that went out of view must have run on.
TEST_F(ClockWatchTest, AClockOfTheChosenRecordIsJudgedByItsRecord) {
  drive::ClockWatch watch;
  const auto showOf = [&](const char* text, const char* record) {
    Ref<RSprite> panel = show(text);
    ClockOf::declare(*panel->childAt(0), record);
    return panel;
  };
  Ref<RSprite> panel = showOf("Leaves in 23:50:00", "offer 11");
  watch.look();
  panel->dispose();
  panel = showOf("Leaves in 13:50:00", "offer 13");
  watch.look();
  panel->dispose();
  watch.look();
  journey.step("wait 120s");
  panel = showOf("Leaves in 23:48:00", "offer 11");
  EXPECT_EQ(join(watch.look(), "\n"), "") << "another record's clock at the place where one was read";
  panel->dispose();
  journey.step("wait 120s");
  panel = showOf("Leaves in 13:50:00", "offer 13");
  EXPECT_THAT(join(watch.look(), "\n"), testing::HasSubstr("stood still"));
  panel->dispose();
}

// The walks and crawls look at the clocks again unless VELMORA_CLOCKS=0 turns them off, and never under the widest
// data, which write each clock anew in every answer, nor at the far end, which ends every cooldown in every answer.
TEST_F(ClockWatchTest, WalksLookAtClocksAgainExceptUnderTheWidestOrFarEndDataOrWhenTurnedOff) {
  struct Case {
    const char* what;
    drive::DataMode data;
    const char* asked;  // VELMORA_CLOCKS; null for unset.
    bool judged;
  };
  const Case cases[] = {
      {"sample data", drive::DataMode::kSample, "1", true}, {"empty data", drive::DataMode::kEmpty, "1", true},
      {"full data", drive::DataMode::kFull, "1", false},    {"widest data", drive::DataMode::kWidest, "1", false},
      {"turned off", drive::DataMode::kSample, "0", false}, {"not asked", drive::DataMode::kSample, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.asked ? setenv("VELMORA_CLOCKS", c.asked, 1) : unsetenv("VELMORA_CLOCKS");
    drive::Findings findings("crawl", 1, "clocks", c.data);
    Ref<RSprite> panel = show("Refresh in 00:30:08");
    findings.guard("toolkit", 1);
    panel->dispose();
    findings.guard("toolkit", 2);
    EXPECT_EQ(findings.count(), 0) << findings.first();
    journey.step("wait 120s");
    panel = show("Refresh in 00:30:08");
    findings.guard("toolkit", 3);
    panel->dispose();
    EXPECT_EQ(findings.count(), c.judged ? 1 : 0) << findings.first();
    if (c.judged) EXPECT_THAT(findings.first(), testing::HasSubstr("clock-again: "));
  }
  unsetenv("VELMORA_CLOCKS");
}

}  // namespace
