#include <gtest/gtest.h>

#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "drive/Journey.h"
#include "model/UserDataManager.h"
#include "platform/data/Json.h"
#include "platform/text/TextField.h"
#include "standin/Standin.h"
#include "support/Legibility.h"
#include "support/SampleWorldTest.h"
#include "view/ui/yunyou/InfoYunyou.h"
#include "view/ui/yunyou/ItemCp.h"
#include "view/ui/yunyou/YunYouUI.h"
#include "view/ui/yunyou/YunyouAllReward.h"
#include "view/ui/yunyou/YunyouContinuous.h"
#include "view/ui/yunyou/YunyouPanel.h"

namespace {

using Wandering = SampleWorldTest;

Value json(const char* text) { return *Json::parse(text); }

TEST(WanderingRecords, ReadTurnedBoxesObtainedEntriesAsListOrMapAndMatchCountsById) {
  InfoYunyou page(json(R"({"one_key_times": 3, "list": [
    {"id": 7, "level": 1, "silvers": [10, 20, 30, 40], "yunyou_state_list": {"0": 105, "1": "101"}},
    {"id": 1, "level": 2, "count": 4, "yunyou_state_list": [201, 201],
     "yunyou_status": [{"3": 201}, {"0": "204"}]},
    {"id": 2, "level": 3, "yunyou_status": []}]})"));
  ASSERT_EQ(page.list.size(), 3u);
  const auto& first = *page.list[0];
  EXPECT_EQ(first.yunyouLeftItemState, (std::vector{105, 101}));
  EXPECT_FALSE(first.yunyouStatus);
  EXPECT_EQ(first.nextPrice(), 10);
  EXPECT_EQ(first.one_key_times, 3);
  const auto& second = *page.list[1];
  EXPECT_EQ(*second.yunyouStatus, (std::vector<InfoYunyouLevel::TurnedBox>{{3, 201}, {0, 204}}));
  EXPECT_EQ(second.nextPrice(), -1);  // No prices for the third box.
  EXPECT_TRUE(page.list[2]->yunyouStatus && page.list[2]->yunyouStatus->empty());

  // Counts follow the region's id, not its level.
  page.updateCount(json(R"([{"level": 1, "count": 9}, {"level": 7, "count": 2}])"));
  EXPECT_EQ(page.getLevelInfo(1)->count, 2);
  EXPECT_EQ(page.getLevelInfo(2)->count, 9);
  page.updateCount(Value());
  EXPECT_EQ(page.getLevelInfo(2)->count, 9);
  EXPECT_FALSE(page.getLevelInfo(5));
}

TEST(WanderingRules, JumpWordsPickTheCarouselByTheirLastNumber) {
  const struct {
    const char* key;
    int index;
  } cases[] = {{"yunyou_3", 2}, {"yunyou", 0}, {"yunyou_x", 0}, {"yunyou_0", 0}, {"yunyou_a_12", 11}, {"yunyou_", 0}};
  for (const auto& each : cases) EXPECT_EQ(YunYouUI::jumpIndex(each.key), each.index) << each.key;
}

TEST(WanderingRules, TheWheelFlashesTwentySevenTimesAndNeverStopsOnBoxThree) {
  for (int start = 1; start <= 7; ++start) {
    const YunyouPanel::WheelRun run = YunyouPanel::simulate(start);
    EXPECT_EQ(run.flashes.size(), 27u) << start;
    EXPECT_EQ(run.stopBox, (start + 3) % 8) << start;
    EXPECT_NE(run.stopBox, 3);
    EXPECT_EQ(run.stopFrame, 59);
    EXPECT_EQ(run.flashes.front(), start);
  }
}

TEST(WanderingRules, TheContinuousPanelOffersCountsThenSilverThenTheRun) {
  InfoYunyouLevel region(json(R"({"count": 1, "one_key_token": 2, "one_key_silver": 5000})"), 2);
  EXPECT_EQ(YunyouContinuous::offerFor(region, 1e6), YunyouContinuous::Offer::BuyCounts);
  region.count = 2;
  EXPECT_EQ(YunyouContinuous::offerFor(region, 4999), YunyouContinuous::Offer::ExchangeSilver);
  EXPECT_EQ(YunyouContinuous::offerFor(region, 5000), YunyouContinuous::Offer::Wander);
  region.count = -1;  // A negative count is never short.
  EXPECT_EQ(YunyouContinuous::offerFor(region, 5000), YunyouContinuous::Offer::Wander);
  region.count = 0;
  region.one_key_token = 0;
  EXPECT_EQ(YunyouContinuous::offerFor(region, 5000), YunyouContinuous::Offer::Wander);
}

TEST(WanderingRules, ABlueprintLeadsToTheRegionOfItsFirstSource) {
  const struct {
    const char* turnTo;
    int region;
  } cases[] = {{"yunyou_3|wulin", 3}, {"yunyou_12", 12}, {"wulin|yunyou_2", 0}, {"", 0},
               {"yunyou", 0},         {"yunyou_x", 0},   {"zhixian_norm", 0}};
  for (const auto& each : cases) EXPECT_EQ(ItemCp::turnIDOf(each.turnTo), each.region) << each.turnTo;
}

TEST_F(Wandering, AllRewardsListTheRegionsEntriesThatEveryWayGivesAndTakeTheLevelAsANumber) {
  EXPECT_EQ(YunyouAllReward::entriesOf(1), (std::vector{101, 102, 105, 106}));
  EXPECT_TRUE(YunyouAllReward::entriesOf(9).empty());
  // A level that a server sends as text is read as a number, and cannot widen the query.
  EXPECT_EQ(YunyouAllReward::entriesOf(InfoYunyouLevel(json(R"({"level": "2"})"), 0).level).size(), 7u);
  EXPECT_TRUE(YunyouAllReward::entriesOf(InfoYunyouLevel(json(R"({"level": "1 OR 1=1"})"), 0).level).empty());
  EXPECT_EQ(YunyouContinuous::regionName(2), "Jade River");
  EXPECT_EQ(YunyouContinuous::regionName(9), "");
}

class WanderingScreen : public testing::Test {
 protected:
  WanderingScreen() { journey.run("start\nopen yunyou\nwait 3s"); }

  static double balance(const char* key) { return UserDataManager::getInstance().getSingle(key); }

  drive::Journey journey;
};

TEST_F(WanderingScreen, ABoxAnsweredAfterTheWindowClosedStillPaysAndCredits) {
  const double silver = balance(UserDataManager::TYPE_SILVER);
  journey.standin().intercept([](const std::string& name, Value&) -> std::optional<standin::Fault> {
    if (name == YunYouUI::kDoYunyou) Screens::closePanel();
    return std::nullopt;
  });
  journey.run("tap image:img_box_up[0]\nwait 1s\nsee-no class:YunYouUI");
  // The first box costs 500 silver and gives a pouch of 3000.
  EXPECT_EQ(balance(UserDataManager::TYPE_SILVER), silver - 500 + 3000);
}

// The server books what a box or the encounter finds at its answer, which may come once the player has closed the
// window: the find is told all the same, a box's Bamboo Sword in the second region and the first region's encounter.
TEST_F(WanderingScreen, AFindAnsweredAfterTheWindowClosedIsStillTold) {
  const struct {
    const char* request;
    const char* before;  // Steps up to the tap whose answer comes after the close.
    const char* tap;
    const char* told;
  } cases[] = {
      {YunYouUI::kDoYunyou, "tap \"Level 30 loot\"\nwait 2s", "image:img_box_up[6]", "You found Bamboo Sword x1."},
      {YunYouUI::kGameOne,
       "tap image:img_box_up[0]\nwait 1s\n"
       "tap image:img_box_up[0]\nwait 1s\n"
       "tap image:img_box_up[0]\nwait 1s\n"
       "tap image:img_box_up[0]\nwait 1s",
       "image:btn_qiyu", "You found Steamed Bun x2."},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.request);
    journey.run(each.before);
    journey.standin().intercept(
        [request = std::string(each.request)](const std::string& name, Value&) -> std::optional<standin::Fault> {
          if (name == request) Screens::closePanel();
          return std::nullopt;
        });
    journey.run(concat("tap ", each.tap, "\nsee-no class:YunYouUI\nwait 1s\nsee \"", each.told, "\"\nwait 2s\nledger"));
    journey.standin().intercept(nullptr);
    journey.run("open yunyou\nwait 3s");
  }
}

TEST_F(WanderingScreen, ABoxAnsweredAfterAnotherRegionWasChosenGoesToItsOwnRegion) {
  journey.standin().intercept([](const std::string& name, Value&) -> std::optional<standin::Fault> {
    if (name == YunYouUI::kDoYunyou) YunYouUI::getInstance().selectCarouselIndex(1);
    return std::nullopt;
  });
  journey.run("tap image:img_box_up[0]\nwait 2s");
  const YunYouUI& window = YunYouUI::getInstance();
  EXPECT_EQ(window.selected()->level, 2);
  EXPECT_FALSE(window.selected()->yunyouStatus);
  ASSERT_TRUE(window.page()->getLevelInfo(1)->yunyouStatus);
  EXPECT_EQ(window.page()->getLevelInfo(1)->yunyouStatus->size(), 1u);
  // Region 2's board shows no entry.
  journey.run("see-no image:img_box_disabled\nsee \"1000\"");
}

// The turns left stand between their word and the silver. In the first region they are a word for free turns, with
// no buy button after it, so the word has all that room: in a longer language, on the short screen that shows the
// window smaller, it was cut to its first letters in a room kept for the hidden button.
TEST(WanderingTurns, TheFirstRegionsFreeWordTakesTheRoomAsFarAsTheSilver) {
  drive::Journey journey;
  journey.run("start lang=pseudo screen=960x640 area=0\nopen yunyou\nwait 3s");
  const DisplayObject& window = YunYouUI::getInstance();
  const auto turns = [&] {
    for (const TextField* label : legibility::labels(window)) {
      if (label->text() == Lan::t(27002) || label->text() == "3") return label;
    }
    return static_cast<const TextField*>(nullptr);
  };
  const auto silver = legibility::pictures(window, "icon_silver_img");
  ASSERT_EQ(silver.size(), 1u);
  const double silverLeft = silver[0]->designBounds().x;

  const TextField* free = turns();
  ASSERT_TRUE(free);
  EXPECT_FALSE(free->isCut()) << "shown at " << legibility::shownSize(*free);
  EXPECT_LT(legibility::textBox(*free).right(), silverLeft);

  // The second region's count has its buy button after it, and both end before the silver.
  journey.run("tap \"[Lévél 30\"\nwait 2s");
  const TextField* count = turns();
  ASSERT_TRUE(count);
  EXPECT_EQ(count->text(), "3");
  // The gold's own buy button stands after the gold; the count's is the one before the silver.
  const DisplayObject* plus = nullptr;
  for (const DisplayObject* each : legibility::pictures(window, "btn_add_up")) {
    if (each->designBounds().x < silverLeft) plus = each;
  }
  ASSERT_TRUE(plus);
  EXPECT_LT(legibility::textBox(*count).right(), plus->designBounds().x);
  EXPECT_LT(plus->designBounds().right(), silverLeft);
}

}  // namespace
