// The arena's daily award waits, once taken, for the next settlement of the ranks at nine in the evening of the game's
// clock, whenever in the day it was taken; the arena's login counts down to the same moment.
#include <cmath>

#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

TEST(ArenaAwardClock, TakenAwardWaitsForTheNextNineInTheEvening) {
  const struct {
    int takenAt;  // Seconds after midnight.
    int left;
  } cases[] = {
      {12 * 3600, 9 * 3600}, {0, 21 * 3600},     {9 * 3600, 12 * 3600},
      {21 * 3600 - 1, 1},    {21 * 3600, 86400}, {23 * 3600 + 1800, 21 * 3600 + 1800},
  };
  for (const auto& claim : cases) {
    SCOPED_TRACE(concat("taken at ", claim.takenAt));
    standin::World world{sourceFolder() + "/sample", "veteran", {}};
    standin::Player& veteran = *world.findPlayer("veteran");
    runClockTo(claim.takenAt);
    const auto ask = [&](const std::string& name) {
      return world.answer(name, Value::list({veteran.id()}), veteran).value();
    };
    const Value taken = ask("ChampionService.championTop100Award");
    ASSERT_EQ(taken["result"].toInt(), 0);
    EXPECT_EQ(taken["content"]["time_left"].toInt(), claim.left);
    EXPECT_EQ(ask("ChampionService.championLogin")["content"]["champion_data"]["get_award_time"].toInt(), claim.left);
    // A second claim before the settlement is refused.
    EXPECT_NE(ask("ChampionService.championTop100Award")["result"].toInt(), 0);
  }
}

}  // namespace
