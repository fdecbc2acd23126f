// The rules of the bars that a journey would check poorly.
#include <gtest/gtest.h>

#include <set>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "model/UserDataManager.h"
#include "platform/data/Digest.h"
#include "platform/data/Json.h"
#include "ui/award/AwardDropPanel.h"
#include "view/game/bars/levelUp/LevelHints.h"
#include "view/game/bars/levelUp/LevelShowPanel.h"
#include "view/game/bars/levelUp/LevelUpPanel.h"
#include "view/game/bars/tools/BottomButtonList.h"
#include "view/game/bars/tools/BubbleTip.h"
#include "view/game/bars/top/LeftBtnListPanel.h"

namespace {

// Joins the icons in the order they are returned, so a case checks the order of the hints as well
// as the choice.
std::string iconsAt(int level) {
  static const Value rows = *Json::parse(R"([
    {"id": 1, "icon_id": "a", "zm_level": 9, "range_level": "10-20;25"},
    {"id": 2, "icon_id": "b", "zm_level": 3, "range_level": "20"},
    {"id": 3, "icon_id": "c", "zm_level": 12, "note": "Try", "note_level": 12, "range_level": "20"},
    {"id": 4, "icon_id": "d", "zm_level": 12, "note": "Or", "note_level": 15},
    {"id": 5, "icon_id": "x", "range_level": "40"},
    {"id": 6, "icon_id": "y", "range_level": "40"},
    {"id": 7, "icon_id": "z", "range_level": "40"}])");
  std::string icons;
  for (const LevelHint& hint : getOpenClock(rows.toList(), level)) icons += hint.iconId;
  return icons;
}

TEST(Bars, PreviewPrefersNewFeaturesThenANoteThenRangedHints) {
  // Rows a, c and d could all speak at 12, but c and d open there by zm_level and push out a's
  // range. At 15 the note of d wins over that range in the same way. At 20 only ranges are left,
  // and they come last row first: "cba". At 25 the single level after the semicolon brings a back.
  const std::pair<int, const char*> cases[] = {{12, "cd"}, {15, "d"}, {10, "a"}, {20, "cba"}, {21, ""}, {25, "a"}};
  for (const auto& [level, icons] : cases) EXPECT_EQ(iconsAt(level), icons) << level;

  std::set<std::string> alternatives;
  // One call gives just one of the three rows that share level 40. With even odds a given icon
  // would be missed by all hundred calls with a chance of (2/3)^100, so the set can be compared
  // whole.
  for (int i = 0; i < 100; ++i) alternatives.insert(iconsAt(40));
  EXPECT_EQ(alternatives, (std::set<std::string>{"x", "y", "z"}));
}

TEST(Bars, GoalTextColoursItsBlock) {
  const std::string html = LevelUpPanel::clearLevelData("Forge {Sword|#ff0000} now");
  EXPECT_TRUE(html.starts_with("Forge <font") && html.ends_with(">Sword</font> now")) << html;
  EXPECT_NE(html.find("#ff0000"), std::string::npos);
  // A block needs its opening brace, bar and closing brace in that order; a text that lacks one,
  // or has the closing brace too early, comes back unchanged.
  for (const char* plain : {"No block", "{open|", "{no colour}", "} {a|"})
    EXPECT_EQ(LevelUpPanel::clearLevelData(plain), plain);
}

TEST(Bars, BadgeShowsOnlyWhatItHasToSay) {
  drive::Journey journey;
  journey.run("start until=toolkit");
  const auto count = GameManager::gameBox->add<BubbleTip>(4, 50, 50);
  count->setVisible(true);
  // A badge that counts has no use for a text: the call hides it although it was just made
  // visible.
  count->updateText("Ignored");
  EXPECT_FALSE(count->visible());
  count->updateNum(3);
  journey.run("wait 500ms\nsee \"3\"");
  // While it shows a number the badge moves above the place it was given, so only the direction is
  // checked.
  EXPECT_LT(count->y(), 50);
  count->setEnabled(false);
  // Disabled, the badge stays hidden even for a number above zero, and is back at its starting
  // height.
  count->updateNum(5);
  EXPECT_FALSE(count->visible());
  EXPECT_EQ(count->y(), 50);

  const auto bubble = GameManager::gameBox->add<BubbleTip>(BubbleTip::kText, 200, 50);
  bubble->updateNum(2);
  EXPECT_FALSE(bubble->visible());
  bubble->updateText("Visit");
  EXPECT_TRUE(bubble->visible());
}

TEST(Bars, ButtonRowShowsWhatIsAllowedAndOpen) {
  drive::Journey journey;
  journey.run(R"(state {"user_info": {"level": 11, "exp": 0}})"
              "\nstart");
  const auto row = GameManager::gameBox->addAt<BottomButtonList>({700, 500}, std::vector{0, 1, 1}, true);
  journey.run("wait 500ms\nsee image:btn_wugong_1\nsee-no image:btn_mingren_1\nsee-no image:btn_duanzao_1");
  // The row is not touched here: the change of level alone has to bring the button that was
  // missing at 11.
  UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_LEVEL, 12);
  journey.run("wait 500ms\nsee image:btn_mingren_1");
  // The row grows to the left of its origin, so its left edge is negative.
  EXPECT_NEAR(row->localBounds().x, -170, 10);
}

// From level 20 a level-up credits its rewards without floating lines, so the preview's reward box is what tells the
// player of them; with no rewards there is no box, and nothing is told.
TEST(Bars, PreviewTellsTheRewardsThatItsBoxShows) {
  drive::Journey journey;
  journey.run("start");
  DropList told;
  AwardDropPanel::observe([&told](const DropList& drops) { told.insert(told.end(), drops.begin(), drops.end()); });
  make<LevelShowPanel>()->initPanel(21, DropList{DropRecord(DropRecord::kUser, 1, 250000)});
  journey.run("wait 2s\nsee image:awardImg");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].num, 250000);
  journey.run("tap image:btn_alert_close\nwait 1s");
  make<LevelShowPanel>()->initPanel(22, DropList());
  journey.run("wait 2s\nsee-no image:awardImg");
  // The list gathers over both panels, so a count still at one shows that the empty rewards
  // reported nothing.
  EXPECT_EQ(told.size(), 1u);
  AwardDropPanel::observe(nullptr);
}

TEST(Bars, ServicePageIsSignedWithTheSaltOfTheSettings) {
  drive::Journey journey;
  journey.run("start serviceSalt=pepper");
  ConfigManager::APP_type = 7;
  ConfigManager::opid = "op";
  GameManager::gameBox->addAt<LeftBtnListPanel>({100, 200});
  journey.run("wait 100ms\ntap image:service1\nwait 100ms");
  // The digest joins salt, name, opid, uid, game and server with underscores and takes the name
  // with its plain space, while the query carries it as %20. Encoding the name before hashing
  // would give another code.
  journey.run("opened \"role_name=Grey%20Heron&op_id=op&uid=10001&game_id=18&server_id=2&code=" +
              md5Hex("pepper_Grey Heron_op_10001_18_2") + "\"");
}

TEST(Bars, ReviewIsOfferedOnceAtItsLevelsWithFullExperience) {
  drive::Journey journey;
  journey.run(R"(state {"user_info": {"level": 25, "exp": 0}, "login": {"taiwan_jifen": 0}})"
              "\nstart");
  ConfigManager::APP_type = 7;
  ConfigManager::brenlo_small_type = 1;
  // Two entries match the type 7 and small type 1 set above, and the later one is the address that
  // has to open; the entry for 8 must be passed over.
  ConfigManager::Ad_pinglun_info = *Json::parse(
      R"([1, [7, 1, "http://store.test/old"], [7, 1, "http://store.test/new"], [8, 1, "http://store.test/other"]])");
  UserDataManager& player = UserDataManager::getInstance();
  // A single point of experience is short of the full bar, so the flag must still be unset; the
  // next update fills the bar and brings the offer.
  player.updateSingle(UserDataManager::TYPE_EXP, 1);
  EXPECT_FALSE(player.taiwan_jifen);
  player.updateSingle(UserDataManager::TYPE_EXP, player.maxLeveExp());
  journey.run(R"(wait 1s
    tap image:btn_ok
    sent ActivityService.jifenReward [$uid, 100]
    opened "store.test/new"
    wait 2s
    see class:CAwardShow
    see-no "Velmora中")");
}

}  // namespace

// Level 30 offers five hints, and all five stand whole in the features box's window: the fifth was cut at the right.
TEST(Bars, PreviewShowsFiveHintsWhole) {
  drive::Journey journey;
  journey.run("start");
  make<LevelShowPanel>()->initPanel(30, DropList());
  journey.run("wait 2s\nsee image:strongImg");
  const auto cells = drive::find("image:strongBg_1");
  ASSERT_EQ(cells.size(), 5u);
  // The cells are alike, so one cut by the window's edge would show up as narrower than the first.
  for (const drive::Sight& cell : cells) EXPECT_EQ(cell.bounds.width, cells.front().bounds.width);
}
