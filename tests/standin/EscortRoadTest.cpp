// The escort that the player sends is the one on the road until it ends, at once for gold or when its time is out;
// either way its load is handed over once, the agency offers the next cart and nothing is left to finish.
#include <chrono>

#include "platform/base/Loop.h"
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

TEST(EscortRoad, AnEscortEndsOnceAndHandsItsLoadOverOnce) {
  const struct {
    const char* how;
    bool waitsItOut;
  } cases[] = {{"finished at once", false}, {"its time out", true}};
  for (const auto& end : cases) {
    SCOPED_TRACE(end.how);
    standin::World world{sourceFolder() + "/sample", "veteran", {}};
    standin::Player& veteran = *world.findPlayer("veteran");
    const auto ask = [&](const std::string& name) {
      return world.answer(name, Value::list({veteran.id()}), veteran).value();
    };
    const double silver = veteran.get("user_info.silver").toNumber();
    const double credit = veteran.get("user_info.credit").toNumber();
    const double gold = veteran.get("user_info.gold").toNumber();
    ASSERT_EQ(ask("BiaojuService.submitBiaoju")["result"].toInt(), 0);
    EXPECT_NE(ask("BiaojuService.submitBiaoju")["result"].toInt(), 0) << "a second cart while one is on the road";
    Loop::advance(std::chrono::minutes(10));
    const Value road = ask("BiaojuService.goList")["content"];
    EXPECT_EQ(road["my_biaoju"]["sec"].toInt(), 3000);
    EXPECT_EQ(road["my_biaoju"]["income"].toInt(), 12000);
    EXPECT_EQ(road["list"][road["list"].size() - 1]["uid"].toInt(), veteran.id());
    EXPECT_EQ(road["list"][road["list"].size() - 1]["car_color"].toInt(), 2);
    world.takePushes();

    if (end.waitsItOut) {
      Loop::advance(std::chrono::minutes(50));
      EXPECT_NE(ask("BiaojuService.finish")["result"].toInt(), 0) << "nothing to finish once the time is out";
      EXPECT_EQ(ask("BiaojuService.goList")["content"]["my_biaoju"]["sec"].toInt(), 0);
    } else {
      EXPECT_EQ(ask("BiaojuService.finish")["content"]["my_biaoju"]["sec"].toInt(), 0);
    }
    EXPECT_EQ(world.takePushes().size(), 2u) << "the cart leaves the road and arrives";
    EXPECT_EQ(veteran.get("user_info.silver").toNumber(), silver + 12000);
    EXPECT_EQ(veteran.get("user_info.credit").toNumber(), credit + 240);
    EXPECT_EQ(veteran.get("user_info.gold").toNumber(), end.waitsItOut ? gold : gold - 30);

    // Ended: the agency offers the next cart, and neither finishing again nor the road gives anything more.
    EXPECT_EQ(ask("BiaojuService.myBiaoju")["content"]["status"].toInt(), 0);
    EXPECT_NE(ask("BiaojuService.finishNeedGold")["result"].toInt(), 0);
    EXPECT_NE(ask("BiaojuService.finish")["result"].toInt(), 0);
    EXPECT_EQ(ask("BiaojuService.goList")["content"]["my_biaoju"]["sec"].toInt(), 0);
    EXPECT_TRUE(world.takePushes().empty());
    EXPECT_EQ(veteran.get("user_info.silver").toNumber(), silver + 12000);
    EXPECT_EQ(veteran.get("user_info.gold").toNumber(), end.waitsItOut ? gold : gold - 30);
    EXPECT_EQ(ask("BiaojuService.submitBiaoju")["result"].toInt(), 0) << "the next cart sets out";
  }
}

}  // namespace
