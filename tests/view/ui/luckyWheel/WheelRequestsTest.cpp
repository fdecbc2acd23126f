#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "drive/Screen.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "platform/display/DisplayObject.h"
#include "standin/Standin.h"
#include "support/StandinTest.h"
#include "view/ui/luckyWheel/LuckyEvent.h"

namespace {

// Two requests of one kind under way at once: each answer settles the prize or the cost that its own request was
// sent for, not the one sent last.
class WheelRequests : public testing::Test {
 protected:
  static double balance(std::string_view key) { return UserDataManager::getInstance().getSingle(key); }

  // What a cell of the tab raises for `first`; while that request is on its way, the same for `second`.
  void raiseTwice(const std::string& tab, EventType<LuckyEvent> type, const std::string& request, const Value& first,
                  const Value& second) {
    const auto raise = [tab, type](const Value& info) {
      const auto found = drive::find("class:" + tab);
      ASSERT_FALSE(found.empty()) << tab << " is not on the screen";
      LuckyEvent event(info);
      found.front().object->dispatch(type, event);
    };
    journey.standin().intercept([this, request, raise, second](const std::string& name, Value&) {
      if (name == request && sent_++ == 0) Loop::turn([raise, second] { raise(second); });
      return std::optional<standin::Fault>();
    });
    raise(first);
    journey.run("wait 2s");
    EXPECT_EQ(sent_, 2);
  }

  drive::Journey journey;
  int sent_ = 0;
};

TEST_F(WheelRequests, TwoPrizesTakenOutTogetherAreEachCreditedOnce) {
  journey.run("start\nopen luckywheel\nwait 3s\ntap image:wheel/btn_lucky\nwait 2s");
  const double silver = balance(UserDataManager::TYPE_SILVER);
  const double spirit = balance(UserDataManager::TYPE_WUHUN);
  raiseTwice("TabPacket", LuckyEvent::GET_PACKET_MATTER, "RouletteService.bagTakenOut",
             json(R"({"id": 1, "type": 1, "sys_matter_id": 0, "num": 500})"),
             json(R"({"id": 3, "type": 2, "sys_matter_id": 0, "num": 50})"));
  EXPECT_EQ(balance(UserDataManager::TYPE_SILVER), silver + 500);
  EXPECT_EQ(balance(UserDataManager::TYPE_WUHUN), spirit + 50);
}

TEST_F(WheelRequests, TwoPurchasesTogetherEachTakeTheirOwnTickets) {
  journey.run("start\nopen luckywheel\nwait 3s\ntap image:wheel/btn_lucky\nwait 2s\ntap image:tab_shop\nwait 2s");
  journey.run("see \"100\"");
  raiseTwice("TabShop", LuckyEvent::BUY_GOODS, "GoodsService.buyrouletteGoods",
             json(R"({"good_id": 33601, "num": 1, "cost": 20})"), json(R"({"good_id": 33603, "num": 2, "cost": 3})"));
  // 100 less 20, less 2 times 3.
  journey.run("see \"74\"\nsee-no \"88\"\nsee-no \"60\"");
}

}  // namespace
