/*
 * Checks the state of a voyage visit: the record made from server answers, the counters copied
 * from it, and the countdown that fetches a new state when it runs out. The fixture starts a visit
 * by initialising the shared holder and giving it its first state, and tests then queue an answer
 * before the step that will ask for it. Goods and gem lookups read the same state, so they need a
 * visit too. The last tests check pure rules for prices, loads and purchase counts.
 */
#include <gtest/gtest.h>

#include "model/UserDataManager.h"
#include "model/tb/voyage/ShippingGoodsTb.h"
#include "platform/base/Loop.h"
#include "server/NetSocket.h"
#include "support/SampleWorldTest.h"
#include "view/scene/voyage/com/ComBuyHhlAlert.h"
#include "view/scene/voyage/com/ComZaiZhong.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/dataModel/MyGoodData.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"
#include "view/scene/voyage/dataModel/VoyageGoods.h"
#include "view/scene/voyage/mainScene/VoyageMainScene.h"

namespace {

// Writes down the seconds it is given, under its name.
class Watcher : public Object, public ITimeObserver {
 public:
  Watcher(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  // The name and the seconds form one entry, so the log also shows the order in which observers
  // were called.
  void updateTime(int secondsLeft) override { log_.push_back(name_ + std::to_string(secondsLeft)); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class VoyageStateTest : public StandinTest {
 protected:
  VoyageStateTest() { UserDataManager::getInstance().uid = server.playerId(); }
  // The holder is a singleton: its state and countdown would otherwise run on into the next test.
  ~VoyageStateTest() override { holder.dispose(); }

  // Starts a visit with a state of these fields.
  void enter(const std::string& fields) {
    // The holder is initialised before it takes a state.
    holder.init();
    holder.update(json(fields));
  }

  void answerState(const std::string& fields) {
    server.answerNext(LoginDataManger::SHOW_SHIPPING, json("{result: 0, content: {result: " + fields + "}}"));
  }

  void pushRefresh(const Value& city) {
    NetSocketEvent event;
    event.command = LoginDataManger::SHIPPING_REFRESH;
    event.content = Value::object({{"cmd", LoginDataManger::SHIPPING_REFRESH}, {"content", city}});
    NetSocket::getNetSocket().dispatch(NetSocket::SYSTEM_USER_MSG_EVENT, event);
    // Lets a request made by the push, and its answer, run through before the caller looks.
    Loop::settle();
  }

  SampleWorld world;
  LoginDataManger& holder = LoginDataManger::getInstance();
};

TEST_F(VoyageStateTest, RecordTakesDefaultsForWhatAnAnswerLeavesOut) {
  enter(
      "{ship_status: 1, ticket: 12.5, token: 7.9, ship_level: 3, top_reward: 0, tequan: 1, can_trading: 1,"
      " other_ship: [{uid: 5, zm_name: 'Kite'}], trading_num: 2}");
  // This reference stays good through the later updates, because the record is refilled in place;
  // the address check at the end relies on the same.
  const MainVoyageData& state = *holder.data();
  EXPECT_TRUE(state.inPort());
  EXPECT_EQ(state.ticket, 12.5);
  EXPECT_EQ(state.token, 7) << "tokens are whole";
  EXPECT_EQ(state.max_volume, 130) << "the capacity of ship level 3";
  EXPECT_EQ(state.top_reward, 0);
  // The given 0 and the absent field must stay apart, so -1 stands for absent.
  EXPECT_EQ(state.top_week_reward, -1) << "absent is -1, so no reward effect plays";
  ASSERT_EQ(state.other_ship.size(), 1u);
  EXPECT_EQ(state.other_ship[0]->zm_name, "Kite");

  // Fields do not carry over from the answer before: what this one leaves out falls back to its
  // default.
  holder.update(json("{ship_level: 99}"));
  EXPECT_EQ(state.can_trading, 0) << "absent: trading is closed";
  EXPECT_EQ(state.top_reward, -1);
  EXPECT_FALSE(state.tequan);
  EXPECT_TRUE(state.other_ship.empty()) << "a later answer without ships empties the list";
  EXPECT_EQ(state.max_volume, 0) << "no row for the level";
  holder.update(Value());
  EXPECT_EQ(holder.data().get(), &state);
}

TEST_F(VoyageStateTest, UpdateCopiesTheCountersAndKeepsFractionsOnlyForTickets) {
  enter("{token: 12, ticket: 2.7, volume: 40}");
  VoyageDataManager& counters = VoyageDataManager::getInstance();
  EXPECT_EQ(counters.hanghailing, 12);
  EXPECT_EQ(counters.tickets, 2.7);
  EXPECT_EQ(counters.zaizhong, 40);
  int changes = 0;
  const auto listener = make<Object>();
  // Attached after the first state, so the changes announced by entering are not counted.
  listener->listen(counters, VoyageDataManager::VOYAGE_DATA_CHANGE, [&] { ++changes; });
  counters.updateSingle(VoyageDataManager::TYPE_CTRL_TICKETS, 2.7);
  // The control tickets are cut to a whole 2, then go to 1, while the plain tickets keep their
  // fraction: 2.7 + 0.5 = 3.2.
  EXPECT_EQ(counters.ctrlTickets, 2);
  counters.updateSingleAdd(VoyageDataManager::TYPE_CTRL_TICKETS, -1);
  EXPECT_EQ(counters.ctrlTickets, 1);
  counters.updateSingleAdd(VoyageDataManager::TYPE_TICKETS, 0.5);
  EXPECT_DOUBLE_EQ(counters.tickets, 3.2);
  counters.updateSingle("unknown", 9);
  EXPECT_EQ(changes, 4) << "an unknown key still announces";
  listener->dispose();  // The counters outlive the test, and would call it with `changes` gone.
}

TEST_F(VoyageStateTest, CountdownRunsTenSecondsPastTheStateTimeTicksInOrderAndRefetches) {
  std::vector<std::string> log;
  enter("{left_time: -5, to_city_id: 3}");
  const auto a = make<Watcher>("a", log), b = make<Watcher>("b", log);
  holder.addObserver(a.get());
  holder.addObserver(b.get());
  // Observers are not checked for duplicates: this second entry gets a tick of its own.
  holder.addObserver(a.get());
  holder.updataTime(70);
  // Ten seconds are added to the 70 given. The same margin turns an answer of 0 into 10, so an
  // unchanged state is not fetched again at once.
  EXPECT_EQ(holder.data()->left_time, 80);
  EXPECT_EQ(log, (std::vector<std::string>{"a80", "b80", "a80"})) << "the first tick comes at once";
  // Only the first of the two entries goes, which leaves b before a.
  holder.removeObserver(a.get());
  log.clear();
  Loop::advance(1s);
  EXPECT_EQ(log, (std::vector<std::string>{"b79", "a79"}));

  int timeOuts = 0;
  const auto listener = make<Object>();
  listener->listen(holder, LoginDataManger::EVENT_TIME_OUT, [&] { ++timeOuts; });
  // Queued before the clock moves, because the countdown sends its request as it reaches 0.
  answerState("{left_time: 0, to_city_id: 3}");
  // One of the 80 seconds has already passed, so 79 more end the countdown exactly.
  Loop::advance(79s);
  Loop::settle();
  EXPECT_EQ(sent(LoginDataManger::SHOW_SHIPPING).size(), 1u);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_EQ(holder.data()->left_time, 10) << "a state that stays at 0 is fetched every ten seconds";
  answerState("{left_time: 0, to_city_id: 3}");
  Loop::advance(10s);
  Loop::settle();
  EXPECT_EQ(sent(LoginDataManger::SHOW_SHIPPING).size(), 2u);
}

TEST_F(VoyageStateTest, PushRefetchesOnlyForTheStateCityAndAnswersAfterTheVisitChangeNothing) {
  enter("{to_city_id: 3, left_time: 600}");
  pushRefresh(5);
  EXPECT_TRUE(sent(LoginDataManger::SHOW_SHIPPING).empty());
  answerState("{to_city_id: 3, volume: 9}");
  // The city arrives as text here and still matches the state's 3.
  pushRefresh("3");
  EXPECT_EQ(sent(LoginDataManger::SHOW_SHIPPING).size(), 1u);
  EXPECT_EQ(VoyageDataManager::getInstance().zaizhong, 9);

  int timeOuts = 0;
  const auto listener = make<Object>();
  listener->listen(holder, LoginDataManger::EVENT_TIME_OUT, [&] { ++timeOuts; });
  holder.getPHPData();
  // The visit ends while the request is still unanswered. The late answer must neither announce
  // anything nor bring the record back.
  holder.dispose();
  Loop::settle();
  EXPECT_EQ(timeOuts, 0);
  EXPECT_FALSE(holder.data());
  pushRefresh(3);
  // One request came from the matching push and one from the direct call, so this last push added
  // none.
  EXPECT_EQ(sent(LoginDataManger::SHOW_SHIPPING).size(), 2u) << "no push listener after the visit";
}

TEST_F(VoyageStateTest, GemTypeOfTheFirstMatchingCity) {
  enter("{gem_city: [{city_id: 2, gem_type: 3}, {city_id: 2, gem_type: 1}, {city_id: 4, gem_type: 0}]}");
  // City 2 is listed twice and the first entry counts. A result of 0 may mean a listed type 0, as
  // for city 4, or a city not listed, as for 7.
  EXPECT_EQ(holder.getCityGemOpenType(2), 3);
  EXPECT_EQ(holder.getCityGemOpenType(4), 0);
  EXPECT_EQ(holder.getCityGemOpenType(7), 0);
  holder.update(json("{}"));
  EXPECT_EQ(holder.getCityGemOpenType(2), 0);
}

TEST_F(VoyageStateTest, GoodsTakeTheRowOfTheCityWhereTheShipLies) {
  // The city has to be known before goods are made, since the row is looked up by goods and city
  // together.
  enter("{to_city_id: 1}");
  const auto here = make<MyGoodData>(json("{goods_id: 3, num: 4}"));
  EXPECT_EQ(here->name, "Porcelain Bowl");
  EXPECT_EQ(here->volume, 4);
  EXPECT_EQ(here->can_sell, MyGoodData::kSellable) << "absent means sellable";
  EXPECT_EQ(VoyageGoods::rowHere(3)->price, 345);
  holder.update(json("{to_city_id: 2}"));
  EXPECT_NE(VoyageGoods::rowHere(3)->price, 345) << "another city, another row";
  // Goods without a row keep an empty name instead of failing.
  EXPECT_EQ(make<MyGoodData>(json("{goods_id: 99}"))->name, "");
}

}  // namespace

// The outer limits are 100 * (1 - 0.7) = 30 and 100 * (1 + 1.5) = 250, both inclusive. Between
// them, the band from 70 to 150 is cut into thirds near 96.7 and 123.3: 96 is low, 97 to 122
// normal, and 123 already high.
TEST(VoyageRules, PriceStatusGradesTheShownPriceLowFirst) {
  ShippingGoodsTb row(Value::object({{"price", 100}, {"price_min", 0.7}, {"price_max", 1.5}}));
  const std::pair<int, int> cases[] = {{80, 1},  {96, 1},  {30, 3},  {20, 3},  {97, 0}, {110, 0},
                                       {122, 0}, {123, 2}, {130, 2}, {250, 4}, {260, 4}};
  for (const auto& [price, status] : cases) EXPECT_EQ(VoyageGoods::priceStatus(row, price), status) << price;
  // A band turned over, so that the low band (110) lies above the high one (70): the low test wins.
  ShippingGoodsTb turned(Value::object({{"price", 100}, {"price_min", 1.5}, {"price_max", 0.3}}));
  // A price of 100 is below 110 and above 70, so it meets both tests and their order decides.
  EXPECT_EQ(VoyageGoods::priceStatus(turned, 100), VoyageGoods::kLow);
}

TEST(VoyageRules, LoadIsRedWithSpacesFromTheCapacityOn) {
  // A load equal to the capacity already counts as full; one unit less gives the plain text.
  EXPECT_EQ(ComZaiZhong::loadText(130, 130), "<font color='#B90000'>130</font> / 130");
  EXPECT_EQ(ComZaiZhong::loadText(129, 130), "129/130");
}

TEST(VoyageRules, TokenPurchaseCountsFollowTheGoldAndThePrice) {
  const struct {
    double gold;
    // The most is gold / price in whole units, held to 100: 100000 / 20 would be 5000. The count
    // offered first is 5, or the most if that is smaller, as with 60 / 20 = 3. A price of 0 offers
    // nothing rather than dividing.
    int price, first, most;
  } cases[] = {{1000, 20, 5, 50}, {100000, 20, 5, 100}, {60, 20, 3, 3}, {19, 20, 0, 0}, {5000, 0, 0, 0}};
  for (const auto& each : cases) {
    const auto counts = ComBuyHhlAlert::counts(each.gold, each.price);
    EXPECT_EQ(counts.first, each.first) << each.gold << " at " << each.price;
    EXPECT_EQ(counts.most, each.most) << each.gold << " at " << each.price;
  }
}
