// A message of Share the News pays its tokens once a day: a second share of it that day is refused and pays nothing,
// and the next day it pays again.
#include "platform/base/Loop.h"
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

using namespace std::chrono_literals;

TEST(DailyShares, AMessagePaysItsTokensOnceADay) {
  standin::World world{sourceFolder() + "/sample", "veteran", {}};
  standin::Player& veteran = *world.findPlayer("veteran");
  const auto share = [&](int id) {
    return world.answer("DailyActivityService.shareSuccess", Value::list({veteran.id(), id}), veteran).value();
  };
  const auto tokens = [&] { return veteran.get("dailyTask.activity").toInt(); };
  const int before = tokens();
  const Value first = share(1);
  EXPECT_EQ(first["result"].toInt(), 0);
  EXPECT_EQ(first["content"]["award_num"].toInt(), 10);
  EXPECT_EQ(tokens(), before + 10);
  EXPECT_NE(share(1)["result"].toInt(), 0) << "the same message again, the same day";
  EXPECT_EQ(tokens(), before + 10);
  EXPECT_NE(share(9)["result"].toInt(), 0) << "a message that the list never offered";
  Loop::advance(24h);
  EXPECT_EQ(share(1)["result"].toInt(), 0) << "the next day";
  EXPECT_EQ(tokens(), before + 20);
}

}  // namespace
