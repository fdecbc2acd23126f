/*
 * Shop rules are checked by calling static functions with tables of cases, and shop screens by
 * journeys that tap, check the request sent and look at the result. Several journeys close a
 * screen or change its tab between a request and its answer, through a click listener on the stage
 * that acts after the tapped control has sent the request. They then check that the answer is
 * still booked. Gold, gift flags and privilege routes live in shared singletons, so tests compare
 * with a value read beforehand or set the state first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/scene/ITequanOpen.h"
#include "core/scene/TequanOpenManager.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "model/PlayerState.h"
#include "model/UserDataManager.h"
#include "model/tb/shop/DayGifTTb.h"
#include "model/tb/shop/TequanTb.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/ui/dadian/DaDianUI.h"
#include "view/ui/diandang/CheckDian.h"
#include "view/ui/diandang/DianDangUI.h"
#include "view/ui/diandang/InfoDianDang.h"
#include "view/ui/market/Buy.h"
#include "view/ui/market/MarketUI.h"
#include "view/ui/moneyShop/Btn.h"
#include "view/ui/moneyShop/MoneyShopUI.h"
#include "view/ui/newGift/NewGift.h"
#include "view/ui/newGift/NewGiftBuyVO.h"

namespace {

// The row is built from JSON, so it goes through the same constructor as any other table data.
Ref<DayGifTTb> giftRow(int id, int cost, int minLevel, int maxLevel, int vip, int happen) {
  return make<DayGifTTb>(*Json::parse(concat(R"({"id": )", id, R"(, "cost_value": )", cost, R"(, "min_level": )",
                                             minLevel, R"(, "max_level": )", maxLevel, R"(, "vip_level": )", vip,
                                             R"(, "happen_num": )", happen, "}")));
}

TEST(ShopsScreens, TheStoreListsWhatIsOnSaleInItsOrderWithTheDaysOwned) {
  drive::Journey journey;
  journey.run("start");  // For the tables.
  // The sample's orders: 1000 is 1, 1004 is 4, 1011 is 1011, 3001 is 3001.
  const auto records = DaDianUI::readList(*Json::parse(R"({"sys_tequan": ["3001", 1011, 1004, 1000, 999],
    "tequan": [{"id": 1004, "eff_day": 12}, {"id": 1000, "eff_day": -1}, {"id": 2002, "eff_day": 5}]})"));
  std::vector<std::pair<int, int>> shown;
  for (const auto& record : records) shown.emplace_back(record->id, record->time);
  // The sale list decides what is shown: 2002 is owned but not on sale and stays out, and 999 is
  // dropped. An id sent as text counts like a number. Items not owned get 0 days, while -1 is
  // passed on as it came.
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1000, -1}, {1004, 12}, {1011, 0}, {3001, 0}}));
}

TEST(ShopsRules, TheGiftOfferTakesTheFirstRowThatThePlayerMeetsInEveryBound) {
  // The two rows overlap on levels 10 to 20, so their order decides there: a player who meets both
  // gets the first.
  const std::vector rows{giftRow(1, 120, 10, 20, 2, 40), giftRow(2, 500, 10, 80, 0, 40)};
  struct Case {
    double gold;
    int level, vip;
    double amount;
    int offered;  // 0 for none.
  };
  // Gold and VIP level are minimums, and the level bounds include both ends. The amount is cut to
  // a whole number and has to equal the row's, so 40.9 fits 40 and 41 fits neither. With 120 gold
  // at VIP 1 the first row fails by VIP level and the second by its cost.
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
  // Type and id together make the key: 500 and 250 add up to 750 even though the second came as
  // text, and the "matter" award with the same id stays apart.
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
  // An answer without "day_gift" leaves the flag alone, while one that carries 0 clears it; the
  // two must not be taken for each other.
  gifts.updata(*Json::parse(R"({"user_info": {}})"));
  EXPECT_EQ(gifts.other, 1);
  gifts.updata(*Json::parse(R"({"day_gift": {"other": "0"}})"));
  EXPECT_EQ(gifts.other, 0);
}

class TakesPrivileges : public ITequanOpen {
 public:
  // The sign keeps the direction: an opened privilege is noted as its id, a closed one as the
  // negative id.
  void openTequan(bool open, int id) override { taken.push_back(open ? id : -id); }
  std::vector<int> taken;
};

TEST(ShopsScreens, APrivilegeBoughtAsTheStoreClosesStillReachesThePlayerAndTheSceneUnder) {
  TakesPrivileges scene;
  drive::Journey journey;
  journey.run("start");
  // A scene that only notes what it is told takes the place of the one that the features route the privilege to.
  TequanOpenManager::clearRoutes();
  TequanOpenManager::route({1009}, [&scene] { return &scene; });
  // This first purchase goes through the question and turns it off, so that the second needs one
  // tap only.
  journey.run(R"(open dadian {"openTequanID": 1009}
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
  // The 180 gold for thirty days is booked and the scene is told a second time, though the store
  // has gone by then.
  EXPECT_EQ(UserDataManager::getInstance().gold, gold - 180);
  EXPECT_EQ(scene.taken, std::vector({1009, 1009}));
}

TEST(ShopsRules, ThePawnShopOpensOnTheKindThatItsDataNamesElseOnTheLastOneChosen) {
  const auto jump = [](const char* key) { return make<InfoSystemJump>(key)->toData(); };
  struct Case {
    Value data;
    int page;
  };
  // The second argument, 3, is the kind chosen last. An undefined value, 0, false and a jump key
  // that names no kind fall back to it, while a number sent as text is used.
  for (const Case& c : {Case{Value(), 3}, Case{Value(2), 2}, Case{Value("7"), 7}, Case{Value(0), 3},
                        Case{Value(false), 3}, Case{jump("dangpu_yueli"), 2}, Case{jump("dangpu_baiyin"), 1},
                        Case{jump("dangpu_wuhun"), 3}, Case{jump("dangpu"), 3}})
    EXPECT_EQ(DianDangUI::choosePage(c.data, 3), c.page) << c.data.toString();
}

TEST(ShopsRules, ThePawnShopOffersTheHighestReachedMilestoneThatWaits) {
  // Builds a kind with the given gold spent and every threshold present, those listed in
  // `received` marked as already taken.
  const auto kindWith = [](int gold, std::vector<int> received) {
    Value milestones = Value::object();
    for (const int threshold : InfoExchange::kThresholds) {
      const bool taken = std::find(received.begin(), received.end(), threshold) != received.end();
      milestones.set(concat(threshold),
                     Value::object({{"type", threshold}, {"drop_id", threshold}, {"is_handle", taken}}));
    }
    return make<InfoExchange>(Value::object({{"resource_type", 1}, {"consume_gold", gold}, {"drop_info", milestones}}));
  };
  // Gives the threshold of the milestone on offer, or 0 for none, and checks each time that the
  // isAward flag agrees with it.
  const auto offered = [](InfoExchange& kind) {
    const auto milestone = kind.updateIsAward();
    EXPECT_EQ(kind.isAward, static_cast<bool>(milestone));
    return milestone ? milestone->type : 0;
  };
  // With 120 spent, everything up to 100 is reached but taken, so nothing is left. Reaching a
  // threshold exactly is enough, as 5 shows.
  EXPECT_EQ(offered(*kindWith(120, {5, 10, 20, 50, 100})), 0);
  EXPECT_EQ(offered(*kindWith(4, {})), 0);
  EXPECT_EQ(offered(*kindWith(5, {})), 5);
  const auto kind = kindWith(120, {5, 10, 20});
  EXPECT_EQ(offered(*kind), 100);
  // Entry 4 is the milestone of 100. Once it is marked as taken, the next call works out the offer
  // anew and steps down to 50.
  kind->dropList[4]->isHandle = 1;
  EXPECT_EQ(offered(*kind), 50);
}

TEST(ShopsRules, TheMoneyShopDrawsTenThousandsAsAPictureOnlyForAOneCharacterUnit) {
  struct Case {
    double silver;
    std::string written, unit;
    std::string digits;
    bool wan;
  };
  // "万" is one character though it takes three bytes in UTF-8, so the length must be counted in
  // characters. With the longer unit " wan" the amount is written out in full and no picture is
  // used, and 9999 has no unit to replace.
  for (const Case& c : {Case{250000, "25W", "W", "25", true}, Case{250000, "25万", "万", "25", true},
                        Case{9999, "9999", "W", "9999", false}, Case{250000, "25 wan", " wan", "250000", false}})
    EXPECT_EQ(moneyShop::Btn::digitsOf(c.silver, c.written, c.unit), std::pair(c.digits, c.wan)) << c.written;
}

TEST(ShopsScreens, TheMoneyShopsGoldTopUpKeepsClearOfTheSilverAtSixDigits) {
  drive::Journey journey;
  journey.run("start data=widest screen=960x640 area=3\nopen money_shop\nwait 2s");
  const auto plus = drive::find("image:btn_add_up");
  const auto silver = drive::find("image:icon_silver_img");
  ASSERT_FALSE(plus.empty());
  ASSERT_FALSE(silver.empty());
  // The right edge of the plus button may touch the left edge of the silver icon but not pass it.
  EXPECT_LE(plus.front().bounds.right(), silver.front().bounds.x);
}

TEST(ShopsScreens, ThePawnChoosersCloseStandsWhollyOnTheScreen) {
  // On the smallest screen the chooser's box is as wide as the stage, and its close stood past the right edge.
  for (const char* screen : {"960x640", "1024x768", "1280x720"}) {
    drive::Journey journey;
    journey.run(std::string("start screen=") + screen + "\ntap image:btn_dangpu_\nwait 2s");
    const auto close = drive::find("image:btn_close1_up");
    ASSERT_FALSE(close.empty()) << screen;
    // The bounds are taken in the stage's own space, so they can be compared with 0 and the stage
    // width.
    const Rect whole = close.front().object->boundsIn(Stage::get());
    EXPECT_GE(whole.x, 0) << screen;
    EXPECT_LE(whole.right(), GameManager::stageWidth) << screen;
    EXPECT_GE(whole.y, 0) << screen;
  }
}

TEST(ShopsRules, TheMoneyShopsHeapHasItsSixLayersAndEachTierItsPieces) {
  const auto& heap = MoneyShopUI::silverXYArr();
  int layers = 1;
  // Smaller y is higher up. A piece more than 8 above the one before it begins a new layer; lesser
  // steps count as unevenness within a layer.
  for (size_t i = 1; i < heap.size(); ++i) layers += heap[i].y < heap[i - 1].y - 8 ? 1 : 0;
  EXPECT_EQ(layers, 6);
  EXPECT_LT(heap.back().y, heap.front().y);
  // Each full hundred of a tier brings 15 pieces, so 300 gives 45. 109 still counts as the tier of
  // 100, while 99 and 1000 belong to no tier and give 0.
  for (const auto& [gold, pieces] :
       std::vector<std::pair<double, int>>{{100, 15}, {109, 15}, {300, 45}, {600, 90}, {99, 0}, {0, 0}, {1000, 0}})
    EXPECT_EQ(MoneyShopUI::piecesFor(gold), pieces) << gold;
}

TEST(ShopsRules, AQuantityDialogOffersWhatTheGoldPaysForAndAFreeOfferOneAtATime) {
  // 109 gold at 10 pays for 10 pieces, the rest being dropped. A price of 0 or less means a free
  // offer, which gives 1 even without gold and keeps the division from a zero price.
  for (const auto& [gold, price, most] :
       std::vector<std::tuple<double, int, int>>{{100, 10, 10}, {109, 10, 10}, {9, 10, 0}, {100, 0, 1}, {0, -5, 1}})
    EXPECT_EQ(Buy::largestCount(gold, price), most) << gold << " gold at " << price;
}

// A stage listener that runs once, after the tapped control's own handlers.
Handle afterNextTap(std::function<void()> action) {
  // The flag sits behind a shared pointer so that copies of the listener share it. It is set
  // before the action runs, so a click that the action itself sends cannot start it again.
  auto once = std::make_shared<bool>(false);
  return Stage::get().on(Mouse::kClick, [action = std::move(action), once] {
    if (!std::exchange(*once, true)) action();
  });
}

// Visits everything below the object, each child before its own children, but not the object
// itself.
void walk(const DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    for (const auto& child : sprite->children()) {
      visit(*child);
      walk(*child, visit);
    }
  }
}

TEST(ShopsScreens, AMilestoneRewardIsBookedOnTheKindThatAskedEvenAfterTheTabChanged) {
  drive::Journey journey;
  journey.run(R"(state {"pawn": {"social_exp": {"consume_gold": 20}}}
    start
    open diandang 1
    wait 3s
    see image:btn_get_)");
  // The social tab is chosen after the tap has sent the silver milestone, before the answer comes.
  const Handle switching = afterNextTap([] {
    walk(DianDangUI::getInstance(), [](DisplayObject& object) {
      // The tab is found by its place, to the right of x 700, and gets the click directly, without
      // a scripted tap.
      if (auto* tab = dynamic_cast<CheckDian*>(&object); tab && tab->x() > 700) {
        MouseEvent click;
        tab->dispatch(Mouse::kClick, click);
      }
    });
  });
  // The request names kind 1 and milestone 100. After the answer the social tab still offers its
  // own reward, and only back on the silver tab has the claim button given way to the other one.
  journey.run(R"(tap image:btn_get_
    sent ExchangeService.receiveDrop [$uid, 1, 100]
    wait 1s
    see "Received Willow Leaf Blade x1"
    see image:btn_get_
    tap image:btn_silver_up
    wait 1s
    see image:btn_dian_
    see-no image:btn_get_)");
}

TEST(ShopsScreens, AMarketPurchaseAnsweredAfterTheMarketClosedStillSetsTheGold) {
  drive::Journey journey;
  journey.run(R"(start
    open new_market
    wait 3s
    tap image:tab_2_1
    wait 1s
    tap image:btn_buy_[0]
    wait 1s)");
  const double gold = UserDataManager::getInstance().gold;
  // The button's own handler sends the purchase first and the market closes after it, so the
  // answer finds no open screen.
  const Handle closing = afterNextTap([] { MarketUI::getInstance().close(); });
  journey.run(R"(tap image:btn_ok_up
    sent JianghuMarketService.buy [$uid, 2, 201, 20]
    wait 1s
    see-no class:MarketUI)");
  EXPECT_EQ(UserDataManager::getInstance().gold, gold - 80);
}

TEST(ShopsScreens, APawnShopOpenedByAJumpLeadsBackByIt) {
  drive::Journey journey;
  journey.run("start");
  // The inner jump is the place to return to: closing the pawn shop leads to its screen.
  SystemJumpManager::jump(make<InfoSystemJump>("dangpu_wuhun", Value(), make<InfoSystemJump>("dizi")));
  journey.run(R"(wait 3s
    see class:DianDangUI
    see "600"
    tap image:btn_close_up
    wait 3s
    see class:NowDiziUI)");
}

}  // namespace
