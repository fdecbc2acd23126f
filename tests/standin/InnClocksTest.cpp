// The inn's clocks are deadlines that the stand-in keeps: a room's rest, told as it has run in every answer that tells
// the rooms, and the plaque's time, which runs down from its purchase to its end.
#include "platform/base/Loop.h"
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

using namespace std::chrono_literals;

class InnClocks : public testing::Test {
 protected:
  Value ask(const std::string& name) {
    standin::Player& veteran = *world.findPlayer("veteran");
    return world.answer(name, Value::list({veteran.id()}), veteran).value()["content"];
  }

  standin::World world{sourceFolder() + "/sample", "veteran", {}};
};

TEST_F(InnClocks, ARoomsRestRunsOnInEveryAnswerThatTellsTheRooms) {
  constexpr int kResting = 2;  // The veteran's third room, whose guest rests.
  EXPECT_EQ(ask("InnService.getInfo")["room_list"][kResting]["cd_time"].toInt(), 40);
  Loop::advance(10s);
  // A purchase's answer tells the rooms too; the rest does not stand where the last opening left it.
  EXPECT_EQ(ask("InnService.buyEffect")["room_list"][kResting]["cd_time"].toInt(), 30);
}

TEST_F(InnClocks, ThePlaquesTimeRunsDownFromItsPurchaseToItsEnd) {
  const auto left = [&](const std::string& name) { return ask(name)["base_info"]["effect_last_time"].toInt(); };
  EXPECT_EQ(left("InnService.getInfo"), 0);
  EXPECT_EQ(left("InnService.buyEffect"), 3600);
  Loop::advance(600s);
  EXPECT_EQ(left("InnService.getInfo"), 3000);
  Loop::advance(1h);
  EXPECT_EQ(left("InnService.getInfo"), 0);
}

}  // namespace
