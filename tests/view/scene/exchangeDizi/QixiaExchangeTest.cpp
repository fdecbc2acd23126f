/*
 * Follows a hero exchange from offer to payment: matching a hero to a condition, adding up trait
 * shares, ordering and counting down offers, paying, and drawing the clock and the wanted hero's
 * slot. The fixture works on the single ExchangeDiziModel instance, which tests fill with offers
 * written as JSON. Waits in the scripts move the countdowns on.
 */
#include "model/UserDataManager.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "support/ToolkitTest.h"
#include "view/scene/exchangeDizi/model/ExchangeDiziModel.h"
#include "view/scene/exchangeDizi/panel/NeedDiziItem.h"
#include "view/scene/exchangeDizi/view/OfferClock.h"

namespace {

class QixiaExchangeTest : public ToolkitTest {
 protected:
  // The answer is set up before the model asks for it, and the wait lets it arrive before a test
  // reads the list.
  void fetch(const std::string& offers) {
    run(concat(R"(answer DiziExchangeService.inPage {"result": 0, "content": {"info": [)", offers, "]}}"));
    model.fetchOffers();
    run("wait 100ms\nsent DiziExchangeService.inPage");
  }

  ExchangeDiziModel& model = ExchangeDiziModel::getInstance();
};

TEST(QixiaCondition, TellsTheUnfitFromTheUntrained) {
  using enum ExchangeDiziConditionObj::Match;
  const ExchangeDiziConditionObj wanted{.diziId = 7, .diziBuffer = 101, .diziRate = 2, .diziColor = 4, .diziLevel = 30};
  // Level 29 against 30, or rate 1 against 2, is merely Untrained, yet level 0 with rate 0 counts
  // as Full. A different id, colour or trait gives None, even when the level falls short as well.
  const std::pair<DiziSimpleInfo, ExchangeDiziConditionObj::Match> cases[] = {
      {{.systemId = 7, .level = 30, .rate = 2, .color = 4, .special_buff_id = 101}, Full},
      {{.systemId = 7, .level = 0, .rate = 0, .color = 4, .special_buff_id = 101}, Full},
      {{.systemId = 7, .level = 29, .rate = 2, .color = 4, .special_buff_id = 101}, Untrained},
      {{.systemId = 7, .level = 30, .rate = 1, .color = 4, .special_buff_id = 101}, Untrained},
      {{.systemId = 8, .level = 30, .rate = 2, .color = 4, .special_buff_id = 101}, None},
      {{.systemId = 7, .level = 1, .rate = 2, .color = 5, .special_buff_id = 101}, None},
      {{.systemId = 7, .level = 30, .rate = 2, .color = 4, .special_buff_id = 0}, None}};
  for (const auto& each : cases) EXPECT_EQ(wanted.matchCondition(each.first), each.second) << &each - cases;
}

// Three slots weigh 1 each and the fourth has no rate. Trait 101 holds two of the three parts, cut
// to 66, trait 0 holds one, cut to 33, and 102 gets 0. The list runs from the largest share down
// and stays empty until the last slot is filled.
TEST_F(QixiaExchangeTest, SharesAreCutAndAddedUpByTrait) {
  QiXiaInfo offer(*Json::parse(R"({"dizi_buff_rate_1": 1, "dizi_buff_rate_2": 1, "dizi_buff_rate_3": 1})"));
  const int traits[] = {0, 101, 101, 102};
  for (auto& slot : offer.exchangeCondition) {
    EXPECT_TRUE(offer.traitShares().empty());
    slot.select_dizi = DiziSimpleInfo{.special_buff_id = traits[slot.index - 1]};
  }
  EXPECT_EQ(offer.traitShares(), (std::vector<QiXiaInfo::TraitShare>{{101, 66}, {0, 33}, {102, 0}}));
}

TEST_F(QixiaExchangeTest, OffersKeepTheirOrderWithinAGroupAndStopCountingWhenCleared) {
  logIn();
  fetch(R"({"id": "a", "dizi_group": 99}, {"id": "b", "dizi_group": 3, "left_time": 30}, {"id": "c", "dizi_group": 1},)"
        R"({"id": "d", "dizi_group": 99, "is_open": 1, "show_left": 90}, {"id": "e", "dizi_group": 1})");
  std::string order;
  for (const auto& offer : model.qixiaList()) order += offer->id;
  // The open offer d leads although its group is 99; then come group 1 in the order sent (c, e),
  // group 3 and group 99.
  EXPECT_EQ(order, "dceba");

  const Ref<QiXiaInfo> featured = model.selectQixia();
  // Offer b has 30 seconds, so nothing is asked at 29 and the list is fetched again once b runs
  // out.
  run("wait 29s\nsent-no DiziExchangeService.inPage\nwait 2s\nsent DiziExchangeService.inPage");
  // The 90 seconds of d less the 30 counted before that fetch.
  EXPECT_EQ(featured->leftTime, 60);

  fetch(R"({"id": "a", "left_time": 5})");
  model.clear();
  run("wait 10s\nsent-no DiziExchangeService.inPage");
}

TEST_F(QixiaExchangeTest, AnExchangeIsPaidForEvenAfterTheSceneHasClosed) {
  logIn();
  const auto offer = make<QiXiaInfo>(Value());
  for (auto& slot : offer->exchangeCondition) slot.select_dizi.emplace();
  run(R"(answer DiziExchangeService.doExchange {"result": 0, "content": {"cost_gold": "300.9", "cost_silver": -5}})");
  model.exchange(offer);
  // Clearing comes before the wait, so the answer is handled when the model has already been
  // cleared.
  model.clear();
  run("wait 1s");
  EXPECT_EQ(UserDataManager::getInstance().gold, 49700);
  EXPECT_EQ(UserDataManager::getInstance().silver, 8000000);
}

TEST_F(QixiaExchangeTest, TheClockTurnsFromDaysToHoursAndHidesAtTheEnd) {
  // Thirty hours first read as one whole day; the first tick leaves 107999 seconds, shown as
  // 29:59:59. Under an hour the hours are left out, and at zero the text is gone.
  const auto clock = screen().add<OfferClock>(OfferClock::Format{35, 30, 80018}, Point());
  clock->show(30 * 3600);
  run("see \"1 d\"\nwait 1100ms\nsee \"29:59:59\"");
  clock->show(48 * 3600);  // So long a time stands still.
  run("wait 2s\nsee \"2 d\"");
  clock->show(2);
  run("see \"00:02\"\nwait 2100ms\nsee-no \"00:0\"");
}

}  // namespace

TEST_F(QixiaExchangeTest, AWantedHerosNameStaysOverTheHead) {
  logIn();
  for (const int hero : {1009, 2009}) {
    const auto slot = screen().add<NeedDiziItem>(nullptr, true);
    slot->updateData({.diziId = hero, .diziColor = 4, .diziLevel = 30});
    const auto name = slot->childAt(1).as<Sprite>()->childAt(0).as<TextField>();
    ASSERT_TRUE(name) << hero;
    // Makes sure the name is long enough to need wrapping; a short one would pass the width check
    // without testing it.
    EXPECT_GT(name->text().size(), 10u) << hero;
    EXPECT_LE(name->textWidth(), 100) << hero;
    EXPECT_EQ(name->numLines(), 2) << hero;
    const auto plus = slot->childAt(2);
    EXPECT_LE(name->y() + name->height(), plus->y()) << hero;
    slot->discard();
  }
}
