/*
 * Checks the trading rules on hand-made goods records, then drives the trading screen through
 * scripted journeys. The rules are plain calculations: the purchase range comes first, and the
 * refusal code is worked out from that range and the goods. The journeys open the voyage and its
 * market, build purchase dialogs from the rows on show, and compare the requests sent, the shared
 * counters and the layout with what is expected.
 */
#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "model/tb/voyage/ShippingGoodsTb.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"
#include "view/scene/voyage/dataModel/VoyageGoods.h"
#include "view/scene/voyage/jiaoyi/BuyAlert.h"
#include "view/scene/voyage/jiaoyi/CityGoodData.h"
#include "view/scene/voyage/jiaoyi/ItemScroll1.h"
#include "view/scene/voyage/jiaoyi/LfScroll.h"
#include "view/scene/voyage/jiaoyi/TradeRules.h"
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"

namespace {

// The record is built from a null value, so the fields not set here stay at what the constructor
// makes of an empty answer.
Ref<CityGoodData> goods(int showPrice, int volume, int special = 0, int limit = 0) {
  auto record = make<CityGoodData>(Value());
  record->show_price = showPrice;
  record->volume = volume;
  record->special_type = special;
  record->special_limit_num = limit;
  return record;
}

// The most is the smallest whole count allowed. In the first case the room is (100 - 84) / 2 = 8
// units and the tickets reach for 1000 / 50 = 20, so 8 wins; a special limit of 5 then cuts it to
// 5. An overfull hold has a room of -20 and still gives 0, not a negative count. A price or volume
// of 0 gives 0 as well, but the volume brings no refusal code. The least is 1 whenever something
// can be bought, otherwise 0.
TEST(TradeRules, APurchaseRunsToTheSmallerOfTicketsAndRoomAndForSpecialGoodsTheLimit) {
  struct Case {
    const char* what;
    Ref<CityGoodData> goods;
    double tickets;
    int load, capacity;
    int least, most;
    std::optional<int> refusal;
  };
  const Case cases[] = {
      {"room for 8, tickets for 20", goods(50, 2), 1000, 84, 100, 1, 8, {}},
      {"special: its limit of 5", goods(50, 2, 1, 5), 1000, 84, 100, 1, 5, {}},
      {"tickets below one unit", goods(50, 2), 49.5, 0, 100, 0, 0, 37005},
      {"a full hold", goods(50, 2), 1000, 100, 100, 0, 0, 37006},
      {"an overfull hold", goods(50, 2), 1000, 120, 100, 0, 0, 37006},
      {"special without limit left", goods(50, 2, 1, 0), 1000, 0, 100, 0, 0, 37007},
      {"no goods row: volume 0", goods(50, 0), 1000, 0, 100, 0, 0, {}},
      {"a price of 0", goods(0, 2), 1000, 0, 100, 0, 0, 37005},
  };
  for (const Case& c : cases) {
    const auto purchase = TradeRules::purchase(*c.goods, c.tickets, c.load, c.capacity);
    EXPECT_EQ(purchase.least, c.least) << c.what;
    EXPECT_EQ(purchase.most, c.most) << c.what;
    EXPECT_EQ(TradeRules::purchaseRefusal(*c.goods, purchase), c.refusal) << c.what;
  }
}

TEST(TradeRules, AfterAChangeAPriceIsGradedAgainstTheBasePriceItself) {
  // The floor is 300 * (1 - 0.5) = 150 and the ceiling 300 * (1 + 2.0) = 900. Both ends are
  // inclusive, and only exactly 300 is normal.
  ShippingGoodsTb row{Value::object({{"price", 300}, {"price_min", 0.5}, {"price_max", 2.0}})};
  // Floor 150, ceiling 900; the thirds of the band (300 and 450) play no part here.
  const std::pair<int, int> cases[] = {
      {150, VoyageGoods::kLowest}, {151, VoyageGoods::kLow},  {299, VoyageGoods::kLow},    {300, VoyageGoods::kNormal},
      {301, VoyageGoods::kHigh},   {899, VoyageGoods::kHigh}, {900, VoyageGoods::kHighest}};
  for (const auto& [price, status] : cases) EXPECT_EQ(TradeRules::statusAfterChange(row, price), status) << price;
}

TEST(TradeRules, SpecialGoodsThatCanBeBoughtTakeNoPriceChange) {
  const auto plain = goods(10, 1);
  const auto soldOut = goods(10, 1, 2);
  const auto buyable = goods(10, 1, 1);
  buyable->can_buy = 1;
  // Being special is not enough to be left out: the record of special type 2 stays because its
  // can_buy was not set. The order of the input is kept.
  EXPECT_EQ(TradeRules::controllable({plain, buyable, soldOut}), (std::vector{plain, soldOut}));
}

// A purchase booked from a dialog whose row was rebuilt by an earlier trade's refetch still sets the counters.
TEST(VoyageMarket, EveryPurchaseSetsTheCountersFromItsAnswerEvenAfterTheRowsWereRebuilt) {
  drive::Journey journey;
  journey.run("start\nopen voyage\nwait 3s\nopen voyage_jiaoyi\nwait 3s");
  const auto& rows = VoyageJiaoyiUI::getInstance().lfScroll()->rows();
  ASSERT_GE(rows.size(), 2u);
  make<BuyAlert>(rows[0]->data());
  // Held by its own reference, so the record outlives the row it came from when the first purchase
  // refetches the shop.
  const Ref<CityGoodData> second = rows[1]->data();
  make<BuyAlert>(second);  // Waits behind the first in their queue.
  journey.run("wait 2s\ntap image:btn_ok\nwait 2s\nsent ShippingService.buyGoods [$uid, 1, 1, 97]");
  journey.run("sent ShippingService.showShop [$uid]");
  // The rows are asked for again, since the refetch has replaced them.
  EXPECT_NE(VoyageJiaoyiUI::getInstance().lfScroll()->rows()[1]->data(), second) << "the rows are new";
  journey.run(
      "tap image:btn_ok\nwait 2s\n"
      "sent ShippingService.buyGoods [$uid, 2, 1, 208]");
  // The last argument of each request, 97 and then 208, is what leaves the tickets, which end at
  // 18195.5. The load grows from 48 to 53.
  EXPECT_DOUBLE_EQ(VoyageDataManager::getInstance().tickets, 18500.5 - 97 - 208);
  EXPECT_EQ(VoyageDataManager::getInstance().zaizhong, 48 + 2 + 3);
}

// The count chooser stood over the header's price line, where a rock-bottom price ends in a note, and the volume total
// touched the chooser's foot.
TEST(VoyageMarket, ThePurchaseDialogsLinesLieClearOfItsCountChooser) {
  drive::Journey journey;
  journey.run("start\nopen voyage\nwait 3s\nopen voyage_jiaoyi\nwait 3s");
  const auto& rows = VoyageJiaoyiUI::getInstance().lfScroll()->rows();
  ASSERT_GE(rows.size(), 4u);
  // The lowest status is what adds the note to the price line, so another row here would not test
  // the longest line.
  ASSERT_EQ(rows[3]->data()->price_status, VoyageGoods::kLowest) << "the sample's sea salt";
  const auto dialog = make<BuyAlert>(rows[3]->data());
  journey.run("wait 2s");
  const auto panels = legibility::pictures(*dialog, "youhua/wen");
  ASSERT_EQ(panels.size(), 1u);
  const Rect chooser = panels[0]->designBounds();
  int checked = 0;
  for (const TextField* label : legibility::labels(*dialog)) {
    const Rect box = legibility::textBox(*label);
    if (legibility::within(box, chooser)) continue;  // The chooser's own.
    EXPECT_FALSE(box.intersects(chooser)) << label->text();
    ++checked;
  }
  // Without this count the loop would also pass if no label were found outside the chooser.
  EXPECT_GE(checked, 6) << "name, count, price and volume, with their labels";
  journey.run("see \"15 (rock bottom)\"\ntap image:btn_cancel\nwait 1s");
}

}  // namespace
