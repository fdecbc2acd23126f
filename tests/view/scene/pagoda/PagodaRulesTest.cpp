/*
 * Checks the rules behind the pagoda's panels, mostly through static functions fed with plain
 * numbers or parsed JSON, so that no scene has to be opened. The last test alone runs a journey
 * and measures the drawn title. PagodaScene and UserDataManager are shared singletons: what a test
 * writes there stays for the tests after it unless it is put back.
 */
#include "core/Lan.h"
#include "drive/Journey.h"
#include "model/UserDataManager.h"
#include "platform/data/Json.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"
#include "support/ToolkitTest.h"
#include "view/game/FramePorts.h"
#include "view/scene/pagoda/InfoTowerFloor.h"
#include "view/scene/pagoda/PagodaScene.h"
#include "view/scene/pagoda/PagodaSceneRightPanel.h"
#include "view/scene/pagoda/StoreItem.h"
#include "view/scene/pagoda/TowerPanel.h"
#include "view/scene/pagoda/TowerPanelBarButton.h"
#include "view/scene/pagoda/WarLogItem.h"
#include "view/scene/pagoda/tower/RolePlayer.h"
#include "view/scene/pagoda/tower/SingleStair.h"

namespace {

// Dereferences the result without looking at it, so the text passed must be valid JSON.
Value parse(const std::string& json) { return *Json::parse(json); }

// With the language table loaded.
using PagodaGrabLog = ToolkitTest;
// With the ports wired.
using PagodaLogin = ToolkitTest;

// Rows are listed from the top but fought from the bottom, so beaten fighters fill the list from
// its end. With 12 passed, floor 13 after one win gives false, false, true. The row shown first is
// the lowest one not yet beaten, here index 1, or index 0 when all are beaten.
TEST(PagodaFloorPanel, BeatenRowsFollowThePassedFloorAndTheFightersBeaten) {
  using Rows = std::vector<bool>;
  // The order counts only on the floor right after the last passed one: floor 3 ignores its 2 and
  // floor 15 ignores its 1.
  struct Case {
    int floor, passed, order;
    Rows beaten;
    int first;
  } cases[] = {
      {13, 12, 0, {false, false, false}, 2},  // The bottom row, the first fighter, is next.
      {13, 12, 1, {false, false, true}, 1},
      {13, 12, 2, {false, true, true}, 0},
      {12, 12, 0, {true, true, true}, 0},  // Passed: every row stamped, the top one shown.
      {3, 12, 2, {true, true, true}, 0},
      {15, 12, 1, {false, false, false}, 2},  // Further up: nothing stamped, the bottom row selected.
  };
  for (const auto& [floor, passed, order, beaten, first] : cases) {
    EXPECT_EQ(TowerPanel::beatenRows(floor, passed, order, 3), beaten) << floor << " " << order;
    EXPECT_EQ(TowerPanel::firstRow(beaten), first) << floor << " " << order;
  }
}

// The level must be one above the passed floor and the fighter's order must equal
// passed_npc_order. Order 0 is a match too: level 13 against 12 flies the stamp, against 13 it
// does not. A null record, as on a visit with no fight behind it, flies none.
TEST(PagodaFloorPanel, TheStampFliesOntoTheFighterJustBeaten) {
  const Value midway = parse(R"({"lastLeft": 3, "level": 13, "passed_npc_order": 1})");
  EXPECT_TRUE(TowerPanelBarButton::stampFlies(midway, 12, 1));
  EXPECT_FALSE(TowerPanelBarButton::stampFlies(midway, 12, 2));
  const Value finished = parse(R"({"lastLeft": 3, "level": 13, "passed_npc_order": 0})");
  EXPECT_TRUE(TowerPanelBarButton::stampFlies(finished, 12, 0));
  EXPECT_FALSE(TowerPanelBarButton::stampFlies(finished, 13, 0));
  EXPECT_FALSE(TowerPanelBarButton::stampFlies(Value(), 12, 1));
}

// The time given counts down from 3600, so 2700 left means one quarter held. The quarter's pay is
// rounded down before it is multiplied: an hourly 10 gives 2 a quarter and 8 for the full hour,
// not 10.
TEST(PagodaRooms, AQuarterOfTheHourlyAwardForEachFullQuarterHeld) {
  struct Case {
    int grapTime;
    double hourly, award;
  } cases[] = {{3600, 100, 0}, {3599, 100, 0}, {2700, 100, 25}, {0, 100, 100}, {1800, 400, 200}, {0, 10, 8}};
  for (const auto& [grapTime, hourly, award] : cases)
    EXPECT_EQ(InfoTowerFloor::heldAward(grapTime, hourly), award) << grapTime << " " << hourly;
}

// An empty list and a null both mean that nobody holds the room. Numbers may come quoted, and
// 6000000000 does not fit 32 bits, so that field has to be a double. A missing floor_id stays
// unset instead of becoming floor 0.
TEST(PagodaRooms, AnEmptyInfoIsAnEmptyRoom) {
  const auto rooms = InfoTowerFloor::listOf(parse(R"([{"floor_id": 3, "info": []}, {"floor_id": "4", "info": null},
      {"floor_id": 5, "info": {"uid": "7", "zhanli": "6000000000", "grap_time": 90}}, {"level": 0}])"));
  ASSERT_EQ(rooms.size(), 4u);
  EXPECT_FALSE(rooms[0]->info);
  EXPECT_EQ(rooms[1]->floor_id, 4);
  EXPECT_FALSE(rooms[1]->info);
  ASSERT_TRUE(rooms[2]->info);
  EXPECT_EQ(rooms[2]->info->uid, 7);
  EXPECT_DOUBLE_EQ(rooms[2]->info->zhanli, 6e9);
  EXPECT_FALSE(rooms[3]->floor_id);
  EXPECT_FALSE(rooms[3]->npc);
}

// Floor 6 is compared with the last argument: equal gives stair3, a lower best gives stair2, a
// higher one the plain stair. A true second argument gives stair3 even with a best of 9, and a
// missing room gets stair2. In floor mode none of this applies and the stair is plain.
TEST(PagodaStairs, RoomsAboveTheBestAreSetApartInRoomModeOnly) {
  InfoTowerFloor room;
  room.floor_id = 6;
  EXPECT_EQ(SingleStair::imageFor(&room, false, PagodaScene::kRooms, 6), "tower/stair3");
  EXPECT_EQ(SingleStair::imageFor(&room, false, PagodaScene::kRooms, 5), "tower/stair2");
  EXPECT_EQ(SingleStair::imageFor(&room, false, PagodaScene::kRooms, 7), "tower/stair");
  EXPECT_EQ(SingleStair::imageFor(&room, true, PagodaScene::kRooms, 9), "tower/stair3");
  EXPECT_EQ(SingleStair::imageFor(nullptr, false, PagodaScene::kRooms, 9), "tower/stair2");
  EXPECT_EQ(SingleStair::imageFor(&room, true, PagodaScene::kFloors, 6), "tower/stair");
}

// The sides alternate between x 430 and 130, and y falls by 170 a floor from 490. Slot 3 would be
// at -20; adding 680, four floors, puts it one floor below slot 0.
TEST(PagodaFigure, StandsOnAlternateSidesAFloorApart) {
  EXPECT_EQ(RolePlayer::standPoint(1, 1), Point(430, 490));  // The first floor of the list: slot 0, the right end.
  EXPECT_EQ(RolePlayer::standPoint(2, 1), Point(130, 320));
  EXPECT_EQ(RolePlayer::standPoint(4, 1), Point(130, -20 + 680));
  EXPECT_EQ(RolePlayer::standPoint(5, 1), Point(430, 490));  // The next page, which the holder moves up.
  EXPECT_EQ(RolePlayer::standPoint(0, 0), Point(430, 490));  // The ground record counts as the first.
  EXPECT_NEAR(RolePlayer::runStep(), 7.1303, 1e-4);
}

// The first number must be at least 5 and the second must still be below it, so 30 against 29 is
// the last pair that offers a sweep.
TEST(PagodaSidePanels, TheSweepIsOfferedFromFloorFiveBelowItsFloor) {
  EXPECT_FALSE(PagodaSceneRightPanel::offersSweep(4, 0));
  EXPECT_TRUE(PagodaSceneRightPanel::offersSweep(30, 0));
  EXPECT_TRUE(PagodaSceneRightPanel::offersSweep(30, 29));
  EXPECT_FALSE(PagodaSceneRightPanel::offersSweep(30, 30));
}

// Prestige stands in for token_1 and score for token_2. The four balances all differ, so a swapped
// pair or a wrong source would show.
TEST(PagodaStore, PricesAreCheckedAgainstTheLastFloorsAnswerElseThePlayersTokens) {
  auto& scene = PagodaScene::getInstance();
  auto& player = UserDataManager::getInstance();
  player.updateSingle(UserDataManager::TYPE_PRESTIGE, 70);
  player.updateSingle(UserDataManager::TYPE_SCORE, 80);
  // The scene outlives the test, so its data is emptied here to reach the fallback and again at
  // the end to leave nothing behind.
  scene.data = Value();  // A visit that began in the rooms.
  EXPECT_EQ(StoreItem::tokenBalances(), std::make_pair(70.0, 80.0));
  scene.data = parse(R"({"user_tower": {"token_1": "500", "token_2": 300}})");
  EXPECT_EQ(StoreItem::tokenBalances(), std::make_pair(500.0, 300.0));
  scene.data = Value();
}

// Without this guard a table that returned the same text for hours and days would let a wrong unit
// pass, since both cases begin with "2".
TEST_F(PagodaGrabLog, AgesRunFromTheHourToMonths) {
  ASSERT_NE(Lan::t(34071), Lan::t(34073));
  // Anything under an hour reads alike, 43200 seconds (12 hours) takes a text without a number,
  // and 5184000 seconds are 60 days, or two months of 30.
  struct Case {
    int seconds;
    std::string age;
  } cases[] = {{0, Lan::t(34069)},     {3599, Lan::t(34069)},         {7200, "2" + Lan::t(34071)},
               {43200, Lan::t(34072)}, {172800, "2" + Lan::t(34073)}, {5184000, "2" + Lan::t(34074)}};
  for (const auto& [seconds, age] : cases) EXPECT_EQ(WarLogItem::ageOf(seconds), age) << seconds;
}

// Both names come from players and go into marked-up text, so their angle brackets must arrive as
// entities. The empty award list must not stop a message from being built for types 1, 2 and 3; an
// unknown type gives an empty string.
TEST_F(PagodaGrabLog, NamesAreEscapedAndAMissingAwardNamesNone) {
  const std::string who = R"({"alliance_name": "A<b>", "zm_name": "<i>Wolf</i>", "floor_id": 4, "award": []})";
  const std::string taken = WarLogItem::messageOf(parse(R"({"report_type": 2, "messages": )" + who + "}"));
  EXPECT_NE(taken.find("A&lt;b&gt;"), std::string::npos);
  EXPECT_NE(taken.find("&lt;i&gt;Wolf&lt;/i&gt;"), std::string::npos);
  EXPECT_EQ(taken.find("<i>"), std::string::npos);
  for (const int type : {1, 3}) {
    const Value entry = parse(R"({"report_type": )" + std::to_string(type) + R"(, "messages": )" + who + "}");
    EXPECT_FALSE(WarLogItem::messageOf(entry).empty()) << type;
  }
  EXPECT_EQ(WarLogItem::messageOf(parse(R"({"report_type": 9, "messages": {}})")), "");
}

// The mode is static and would outlast the login; the reset goes through the frame's port, which
// the fixture has to wire first.
TEST_F(PagodaLogin, ALogOutLetsTheNextFloorsAnswerLoadTheTokensAgain) {
  PagodaScene::pagodaScene = 1;
  FramePorts::resetPagodaMode();
  EXPECT_EQ(PagodaScene::pagodaScene, 0);
}

// The title's ribbon carries "Floor" left of its middle and an ornament at each end: the number stands between them.
TEST(PagodaFloorPanel, TheFloorNumberStandsOnTheTitleClearOfItsOrnament) {
  drive::Journey journey;
  journey.run("start\nopen pagoda\nwait 4s\ntap \"Keeper of Floor 13\"\nwait 4s");
  const auto titles = legibility::pictures(Stage::get(), "tower/title");
  ASSERT_EQ(titles.size(), 1u);
  const Rect title = titles.front()->designBounds();
  int numbers = 0;
  for (const TextField* field : legibility::labels(Stage::get())) {
    // Other labels may also read 13, so a field that starts below the title's bottom edge is
    // passed over.
    if (field->text() != "13") continue;
    const Rect number = legibility::textBox(*field);
    if (number.y > title.bottom()) continue;
    ++numbers;
    EXPECT_GE(number.x, title.x + title.width / 2 + 20) << "over the word";
    EXPECT_LE(number.right(), title.right() - 32) << "onto the ornament; the title ends at " << title.right();
  }
  // Exactly one match is required; with none, the two position checks would never have run.
  EXPECT_EQ(numbers, 1);
}

}  // namespace
