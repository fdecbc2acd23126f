/*
 * Checks the alliance screens' rules without opening a screen: the order of lists, the counts and
 * texts, the tabs a job may see, and the steps of the market chooser. The functions are static,
 * take JSON or plain numbers and return a result to compare, so the tests share no state beyond
 * the sample world, and their order does not matter.
 */
#include <gtest/gtest.h>

#include "core/Lan.h"
#include "support/SampleWorldTest.h"
#include "support/StandinTest.h"
#include "view/ui/alliance/allianceInfo/PanelEvent.h"
#include "view/ui/alliance/allianceInfo/PanelMyInfo.h"
#include "view/ui/alliance/allianceInfo/PanelStock.h"
#include "view/ui/alliance/allianceInfo/TabActivety.h"
#include "view/ui/alliance/allianceInfo/TabManager.h"
#include "view/ui/alliance/allianceInfo/TabShop.h"
#include "view/ui/allianceActivity/AllianceTask.h"
#include "view/ui/allianceActivity/market/MarketSelectNumPanel.h"

namespace {

class AllianceRules : public SampleWorldTest {};

// The sort must be stable: open types 2 and 4 keep their order, and so do the closed 1 and 3
// behind them.
TEST_F(AllianceRules, OpenActivitiesComeFirstInTheirOrder) {
  const auto rows =
      TabActivety::sorted(json("[{type: 1, is_open: 0}, {type: 2, is_open: 1}, {type: 3, is_open: 0}, "
                               "{type: 4, is_open: 1}]"));
  std::vector<int> types;
  for (const auto& row : rows) types.push_back(row.type);
  EXPECT_EQ(types, (std::vector{2, 4, 1, 3}));
}

// The task's state of 2 is not counted as open but still adds to the total, which gives 3 of 5. An
// empty object is a known count of 0 of 0, while a null value gives no text.
TEST_F(AllianceRules, TheDutyCountTakesOnlyStatesOfExactlyOne) {
  EXPECT_EQ(PanelMyInfo::openDuties(json("{salary: 1, build: 0, task: 2, fish: 1, market: 1}")),
            "<font color='#B90000'>3</font>/5");
  EXPECT_EQ(PanelMyInfo::openDuties(json("{}")), "<font color='#B90000'>0</font>/0");
  EXPECT_EQ(PanelMyInfo::openDuties(Value()), "");
}

// The ids carry the expected places: items, stock, award, then alliance_battle_show. The JSON
// names them in another order, so following its keys would fail. Absent kinds add nothing.
TEST_F(AllianceRules, TheShopListsItsFourKindsInOrder) {
  const auto goods =
      TabShop::joined(json("{award: [{id: 3}], items: [{id: 1}], alliance_battle_show: [{id: 4}], "
                           "stock: [{id: 2}]}"));
  ASSERT_EQ(goods.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(goods[i].row["id"].toInt(), i + 1);
  EXPECT_TRUE(TabShop::joined(json("{}")).empty());
}

// A page holds three cards. One good is followed by two cards flagged isEmpty, and an empty stock
// gives three of them. Four goods stay four: the second page is not filled up.
TEST_F(AllianceRules, StockFillsAPageWithEmptyCards) {
  EXPECT_EQ(PanelStock::cards(json("[]")).size(), 3u);
  const auto one = PanelStock::cards(json("[{id: 5}]"));
  ASSERT_EQ(one.size(), 3u);
  EXPECT_EQ(one[0]["id"].toInt(), 5);
  EXPECT_EQ(one[2]["isEmpty"].toInt(), 1);
  EXPECT_EQ(PanelStock::cards(json("[{id: 1}, {id: 2}, {id: 3}, {id: 4}]")).size(), 4u);
}

// Job 1 has the three tabs and job 2 lacks tab_ck. Jobs 10 and 4 see only the events.
TEST_F(AllianceRules, ManagementSubTabsFollowTheJob) {
  EXPECT_EQ(TabManager::tabsFor(1), (std::vector<std::string>{"tab_audit", "tab_ck", "tab_event"}));
  EXPECT_EQ(TabManager::tabsFor(2), (std::vector<std::string>{"tab_audit", "tab_event"}));
  EXPECT_EQ(TabManager::tabsFor(10), (std::vector<std::string>{"tab_event"}));
  EXPECT_EQ(TabManager::tabsFor(4), (std::vector<std::string>{"tab_event"}));
}

// A player's name may itself hold a bar, so the number is read after the last one: A|B|77 gives
// 77. A link without a bar gives 0.
TEST_F(AllianceRules, ALogNameLinksToThePlayerAfterItsLastBar) {
  EXPECT_EQ(PanelEvent::playerOfLink("@user:Old Pine|1234"), 1234);
  EXPECT_EQ(PanelEvent::playerOfLink("@user:A|B|77"), 77);
  EXPECT_EQ(PanelEvent::playerOfLink("nothing"), 0);
}

// The arguments are the present amount, the unit and the maximum. From 200 another 100 would pass
// 250, so the amount stays, and the largest choice is 200 and not 250. Stepping down stops at 0.
TEST_F(AllianceRules, TheMarketChooserStepsInWholeUnitsUpToTheMaximum) {
  EXPECT_EQ(MarketSelectNumPanel::stepUp(0, 100, 250), 100);
  EXPECT_EQ(MarketSelectNumPanel::stepUp(100, 100, 250), 200);
  EXPECT_EQ(MarketSelectNumPanel::stepUp(200, 100, 250), 200);
  EXPECT_EQ(MarketSelectNumPanel::largest(100, 250), 200);
  EXPECT_EQ(MarketSelectNumPanel::stepDown(0, 100), 0);
  EXPECT_EQ(MarketSelectNumPanel::stepUp(0, 100, 50), 0);  // A maximum below the unit buys nothing.
  // A unit of 0 gives 0, so neither function may divide by it unchecked.
  EXPECT_EQ(MarketSelectNumPanel::largest(0, 250), 0);
  EXPECT_EQ(MarketSelectNumPanel::stepUp(0, 0, 250), 0);
}

// The honor of 0 is left out, so two lines remain. An award sent as an empty list, not an object,
// gives no lines.
TEST_F(AllianceRules, ATaskAwardNamesOnlyWhatItGives) {
  EXPECT_EQ(AllianceTask::awardLines(json("{alliance_contribute: 10, alliance_honor: 0, alliance_silver: 200}")),
            (std::vector<std::string>{Lan::t(31088, "10"), Lan::t(31090, "200")}));
  EXPECT_TRUE(AllianceTask::awardLines(json("[]")).empty());
}

}  // namespace
