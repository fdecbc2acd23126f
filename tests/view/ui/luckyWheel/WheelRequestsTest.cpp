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

  // What the target raises for `first`; while that request is on its way, the same for `second`. The event names the
  // object that raised it, as a cell's does.
  void raiseTwice(const std::string& target, EventType<LuckyEvent> type, const std::string& request, const Value& first,
                  const Value& second, int secondIndex = 0) {
    const auto raise = [target, type](const Value& info, int index) {
      const auto found = drive::find(target);
      ASSERT_GT(int(found.size()), index) << target << " is not on the screen";
      DisplayObject* raiser = found[index].object;
      LuckyEvent event(info, Weak<DisplayObject>(raiser));
      raiser->dispatch(type, event);
    };
    journey.standin().intercept([this, request, raise, second, secondIndex](const std::string& name, Value&) {
      if (name == request && sent_++ == 0) Loop::turn([raise, second, secondIndex] { raise(second, secondIndex); });
      return std::optional<standin::Fault>();
    });
    raise(first, 0);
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
  raiseTwice("class:TabPacket", LuckyEvent::GET_PACKET_MATTER, "RouletteService.bagTakenOut",
             json(R"({"id": 1, "type": 1, "sys_matter_id": 0, "num": 500})"),
             json(R"({"id": 3, "type": 2, "sys_matter_id": 0, "num": 50})"));
  EXPECT_EQ(balance(UserDataManager::TYPE_SILVER), silver + 500);
  EXPECT_EQ(balance(UserDataManager::TYPE_WUHUN), spirit + 50);
}

TEST_F(WheelRequests, TwoPurchasesTogetherEachTakeTheirOwnTickets) {
  journey.run("start\nopen luckywheel\nwait 3s\ntap image:wheel/btn_lucky\nwait 2s\ntap image:tab_shop\nwait 2s");
  journey.run("see \"100\"");
  raiseTwice("class:TabShop", LuckyEvent::BUY_GOODS, "GoodsService.buyrouletteGoods",
             json(R"({"good_id": 33601, "num": 1, "cost": 20})"), json(R"({"good_id": 33603, "num": 2, "cost": 3})"));
  // 100 less 20, less 2 times 3.
  journey.run("see \"74\"\nsee-no \"88\"\nsee-no \"60\"");
}

TEST_F(WheelRequests, TwoOffersBoughtTogetherAreEachMarkedBought) {
  // Three offers to buy; the third is bought first, with the gold question answered for good.
  journey.run(R"(state {"luckywheel": {"sale": [)"
              R"({"id": 1, "buy": 1, "type": 1, "num": 1000, "need_cjj": 10, "need_gold": 30, "discount": 7},)"
              R"({"id": 2, "buy": 1, "type": 1, "num": 2000, "need_cjj": 10, "need_gold": 40, "discount": 7},)"
              R"({"id": 3, "buy": 1, "type": 1, "num": 3000, "need_cjj": 10, "need_gold": 50, "discount": 7}]}})");
  journey.run(
      "start\nopen luckywheel\nwait 3s\ntap image:wheel/btn_sell\nwait 2s\ntap image:button/buy1[2]\nwait 1s\n"
      "tap text:1048\ntap image:btn_ok\nsent RouletteService.shopBuy [$uid, 3]\nwait 1s\nsee image:shop/buy");
  raiseTwice("class:ItemLuckySell", LuckyEvent::BUY_SELLSGOODS, "RouletteService.shopBuy",
             json(R"({"id": 1, "cost_gold": 30, "cost_tickets": 10})"),
             json(R"({"id": 2, "cost_gold": 40, "cost_tickets": 10})"), 1);
  journey.run("see image:shop/buy[2]\nsee-no image:button/buy1");
}

}  // namespace
