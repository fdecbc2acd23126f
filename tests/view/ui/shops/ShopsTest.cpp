#include <gtest/gtest.h>

#include "core/scene/ITequanOpen.h"
#include "core/scene/TequanOpenManager.h"
#include "drive/Journey.h"
#include "model/PlayerState.h"
#include "model/UserDataManager.h"
#include "model/tb/shop/DayGifTTb.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "view/ui/dadian/DaDianUI.h"
#include "view/ui/newGift/NewGift.h"
#include "view/ui/newGift/NewGiftBuyVO.h"

namespace {

Ref<DayGifTTb> giftRow(int id, int cost, int minLevel, int maxLevel, int vip, int happen) {
  return make<DayGifTTb>(*Json::parse(concat(R"({"id": )", id, R"(, "cost_value": )", cost, R"(, "min_level": )",
                                             minLevel, R"(, "max_level": )", maxLevel, R"(, "vip_level": )", vip,
                                             R"(, "happen_num": )", happen, "}")));
}

TEST(ShopsRules, TheGiftOfferTakesTheFirstRowThatThePlayerMeetsInEveryBound) {
  const std::vector rows{giftRow(1, 120, 10, 20, 2, 40), giftRow(2, 500, 10, 80, 0, 40)};
  struct Case {
    double gold;
    int level, vip;
    double amount;
    int offered;  // 0 for none.
  };
  for (const Case& c : {Case{120, 10, 2, 40, 1}, Case{120, 20, 2, 40.9, 1}, Case{119, 10, 2, 40, 0},
                        Case{500, 21, 2, 40, 2}, Case{500, 9, 2, 40, 0}, Case{500, 15, 1, 40, 2},
                        Case{120, 15, 1, 40, 0}, Case{9000, 15, 2, 41, 0}, Case{500, 81, 0, 0, 0}}) {
    PlayerState player;
    player.gold = c.gold;
    player.level = c.level;
    player.vipLevel = c.vip;
    const DayGifTTb* row = NewGift::firstFitting(rows, player, c.amount);
    EXPECT_EQ(row ? row->id : 0, c.offered)
        << c.gold << " gold, level " << c.level << ", VIP " << c.vip << ", " << c.amount << " left";
  }
}

TEST(ShopsRules, AGiftPurchaseSumsRepeatedAwardsAndAnEmptyAnswerCountsNothing) {
  const NewGiftBuyVO bought(*Json::parse(R"({"cost_gold": "120", "award": [{"type": "user", "id": 1, "num": 500},
    {"type": "matter", "id": 1, "num": 2}, {"type": "user", "id": "1", "num": "250"}]})"));
  EXPECT_EQ(bought.cost_gold, 120);
  EXPECT_EQ(bought.getNum("user", 1), 750);
  EXPECT_EQ(bought.getNum("matter", 1), 2);
  EXPECT_EQ(bought.getNum("matter", 2), 0);

  const NewGiftBuyVO empty(Value(nullptr));
  EXPECT_EQ(empty.cost_gold, 0);
  EXPECT_TRUE(empty.award.empty());
  EXPECT_EQ(empty.getNum("user", 1), 0);
}

TEST(ShopsRules, OnlyALoginAnswerWithTheGiftFlagChangesIt) {
  NewGift& gifts = NewGift::getInst();
  gifts.updata(*Json::parse(R"({"day_gift": {"other": 1}})"));
  EXPECT_EQ(gifts.other, 1);
  gifts.updata(*Json::parse(R"({"user_info": {}})"));
  EXPECT_EQ(gifts.other, 1);
  gifts.updata(*Json::parse(R"({"day_gift": {"other": "0"}})"));
  EXPECT_EQ(gifts.other, 0);
}

class TakesPrivileges : public ITequanOpen {
 public:
  void openTequan(bool open, int id) override { taken.push_back(open ? id : -id); }
  std::vector<int> taken;
};

TEST(ShopsScreens, APrivilegeBoughtAsTheStoreClosesStillReachesThePlayerAndTheSceneUnder) {
  TakesPrivileges scene;
  TequanOpenManager::route({1009}, [&scene] { return &scene; });
  drive::Journey journey;
  journey.run(R"(start
    open dadian {"openTequanID": 1009}
    wait 3s
    tap image:btn_buy7_
    wait 1s
    tap "Do not ask again"
    tap image:btn_ok_up
    sent TequanService.buy [$uid, 1009, 7]
    wait 1s)");
  EXPECT_EQ(scene.taken, std::vector{1009});
  const double gold = UserDataManager::getInstance().gold;

  // No question is asked any more. The store and its dialog close as soon as the tap has sent the purchase, before
  // the answer comes.
  const Handle closing = Stage::get().on(Mouse::kClick, [] { DaDianUI::getInstance().close(); });
  journey.run("tap image:btn_buy30_");
  journey.run("sent TequanService.buy [$uid, 1009, 30]\nwait 1s\nsee-no class:ActivatePanel");
  EXPECT_EQ(UserDataManager::getInstance().gold, gold - 180);
  EXPECT_EQ(scene.taken, std::vector({1009, 1009}));
}

}  // namespace
