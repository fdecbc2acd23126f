/*
 * Runs the game by journey scripts and checks in what order GameScene shows scenes, panels, awards
 * and stories, and what a log-out clears away. A small scene and a small panel write a word into
 * one shared string whenever they are shown, revealed or sent a reply, and the wired FramePorts
 * write into the same string, so order is checked across all of them. Reading the string through
 * the fixture empties it, so an expectation covers what happened since the last reading. The test
 * scene and panel can be opened only after the fixture's start. The outline test at the end needs
 * no game.
 */
#include "view/GameScene.h"

#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/channel/ChainAdSdkManager.h"
#include "core/rtools/Values.h"
#include "core/scene/SystemEventManager.h"
#include "core/storage/UserFile.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "sdk/channel/GameKorea.h"
#include "sdk/desktop/DesktopChannel.h"
#include "sdk/desktop/DesktopKits.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "view/chat/ChatBox.h"
#include "view/game/FramePorts.h"
#include "view/game/accomplish/AccomplishAlert.h"
#include "view/game/overlays/YuyanTips.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/scene/BasicScene.h"
#include "view/scene/DragSprite.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/quick/MiniPK.h"
#include "view/scene/city/CityEntrances.h"
#include "view/scene/city/InfoMainCityPanel.h"
#include "view/scene/city/MainCityBuildType.h"
#include "view/scene/city/MainCityEventManager.h"
#include "view/scene/city/MainCityScene.h"
#include "view/scene/oldTown/MainScene.h"
#include "view/ui/BasicUI.h"
#include "view/ui/mail/WriteEmailPanel.h"

namespace {

// Each entry ends in a space, which parts it from the next; after() trims the last one, while a
// direct comparison has to include it.
std::string events;

// A scene with answers chosen for the tests: it may be opened again while it is showing, and it
// leaves a waiting battle award for later. The using line makes two inherited members public so
// that the layout test can measure them.
struct Arena : BasicScene {
  static Arena& getInstance() { return singleton<Arena>(); }
  void onShow(const Value&) override {
    initBg("assets/images/ui/mainCity/bg/1.jpg", {.stripHeight = 115});
    events += "arena ";
  }
  void showComplete() override { events += "arenaReady "; }
  void callBack(const std::string&, const Value&) override { events += "arenaReply "; }
  bool reopens() const override { return true; }
  bool defersBattleAward() const override { return true; }
  using BasicScene::background_, BasicScene::bottomStrip_;
};

// One panel serves under several keys, so the log says only "shop", and a test that cares which
// key was opened asks InfoBubbleTip::uiType. The jump record of the latest opening stays here for
// the test to read.
struct Shop : BasicUI {
  static Shop& getInstance() { return singleton<Shop>(); }
  void onShow(const Value& data) override {
    jump = InfoSystemJump::fromData(data);
    events += "shop ";
  }
  void showComplete() override { events += "shopReady "; }
  void callBack(const std::string&, const Value&) override { events += "shopReply "; }
  Ref<InfoSystemJump> jump;
};

class GameSceneTest : public testing::Test {
 protected:
  // What one test's scenes and ports logged and it never read (a scene that it opened and left) is not the next's.
  void TearDown() override { events.clear(); }

  // The state line has to come before the start line, so that the login already finds the level.
  // The options go on the start line itself, such as "screen=1136x640".
  void start(const std::string& options = "", int level = 100) {
    journey.run(concat(R"(state {"user_info": {"level": )", level, "}}\nstart ", options));
    SystemEventManager& opener = SystemEventManager::getInstance();
    opener.addScene<Arena>("test_scene");
    for (const char* key : {"test_panel", "gem", "forge", "allianceinfo"}) opener.addPanel<Shop>(key);
  }

  // Words logged during a plain journey.run stay in the string and turn up in the next reading, so
  // a test has to expect them there.
  std::string after(const std::string& steps) {
    journey.run(steps);
    return trim(std::exchange(events, ""));
  }

  // Writing the field alone tells nobody; the event is what makes a town open a building. Some
  // tests set player.level directly and so send no event.
  void setLevel(int level) {
    player.level = level;
    player.emit(UserDataManager::EVENT_LEVEL_UP);
  }

  drive::Journey journey;
  UserDataManager& player = UserDataManager::getInstance();
};

TEST_F(GameSceneTest, RevealsPanelsLateAndRelaysRepliesFromTheTopDown) {
  start();
  EXPECT_EQ(after("open test_scene\nwait 2s\nopen test_scene\nwait 2s"), "arena arenaReady arena arenaReady");
  // The panel is shown at once but revealed later. Closed after 600 ms it never reports ready, and
  // the second opening starts its wait afresh.
  EXPECT_EQ(after("open test_panel\nwait 600ms\nopen \"\"\nopen test_panel\nwait 600ms"), "shop shop");
  // Now 1100 ms after the second opening, so the reveal falls between 600 and 1100 ms. A single
  // "shopReady" shows that the first opening left nothing running.
  EXPECT_EQ(after("open test_panel\nwait 500ms"), "shopReady");
  EXPECT_FALSE(RCircleLoading::isShown());
  EXPECT_EQ(InfoBubbleTip::uiType, "test_panel");

  PHPServer::getInstance().sendData("UserRecordService.get", {playerId()});
  EXPECT_EQ(after("wait 100ms"), "shopReply arenaReply");
  journey.run("open main");
  EXPECT_EQ(GameScene::current()->ui(), nullptr);
  EXPECT_EQ(InfoBubbleTip::uiType, "");
}

TEST_F(GameSceneTest, ComingHomeShowsTheRewardThenTheAchievementThenTheStory) {
  start();
  bool hasAward = true;
  Action closeAchievement;
  FramePorts::StoryAwardHandler giveAward;
  FramePorts::hasBattleAward.wire([&] { return hasAward; });
  // The exchange uses up the award, so a second call logs nothing and a repeat would not pass
  // unseen.
  FramePorts::showBattleAward.wire([&] { events += std::exchange(hasAward, false) ? "award " : ""; });
  // Returning true says that an achievement is on show, and the chain then waits for onClosed. The
  // test keeps that callback and decides itself when to go on.
  FramePorts::showNextAchievement.wire([&](Action onClosed) { return (closeAchievement = onClosed), true; });
  FramePorts::playStoryStep.wire([](int id) { events += concat("step", id, " "); });
  FramePorts::playStory.wire(
      [&](int id, int, auto onAward) { events += concat("story", id, " "), giveAward = onAward; });
  FramePorts::showAwardPopUp.wire([](const Value&, Action onClosed) { events += "popUp ", onClosed(); });
  player.storyID = 12;
  player.chapterID = 2;

  EXPECT_EQ(after("open test_scene\nwait 2s"), "arena arenaReady");
  // Three seconds bring only the award, because the achievement is still open. Closing it lets the
  // step named by storyId follow.
  EXPECT_EQ(after("open main {\"storyId\": 7}\nwait 3s"), "award");
  closeAchievement();
  EXPECT_EQ(after("wait 3s"), "step7");

  FramePorts::showNextAchievement.wire([](Action) { return false; });
  // Leaving the town after 500 ms calls off the story that was due; the 3 s in the world would
  // show it if it still came.
  EXPECT_EQ(after("open world\nopen main\nwait 500ms\nopen world\nwait 3s"), "");
  // With no achievement and no storyId in the call, the story comes from player.storyID.
  EXPECT_EQ(after("open main\nwait 3s"), "story12");
  const Value award = Value::object({{"drop", Value::list()}});
  giveAward(Value::list(), false);
  giveAward(award, true);
  giveAward(award, false);
  // Three calls give two pop-ups and a single replay of the story, which starts only after a
  // pop-up has closed.
  EXPECT_EQ(events, "popUp popUp story12 ");
}

TEST_F(GameSceneTest, JumpsAreGatedByLevelAndFindTheWayBack) {
  start("", 22);
  // The wait of 500 ms is shorter than a panel's reveal, so a jump that succeeds logs "shop" and
  // not yet "shopReady".
  const auto jump = [this](const Ref<InfoSystemJump>& record, const std::string& steps = "") {
    SystemJumpManager::jump(record);
    return after("wait 500ms\n" + steps);
  };
  // Each refused jump opens nothing and says why. Level 22 falls short of 25, an unknown key is
  // named by its first word, and a null record is reported and does not crash.
  EXPECT_EQ(jump(make<InfoSystemJump>("baoshi_hecheng"), "see \"Opens at level 25.\""), "");
  EXPECT_EQ(jump(make<InfoSystemJump>("nowhere_fast"), "see \": nowhere\""), "");
  EXPECT_EQ(jump(nullptr, "see \": null\""), "");
  EXPECT_FALSE(SystemJumpManager::level(987654));

  player.level = 26;
  player.alliance = 3;
  // The third argument is the record of the place the player came from. It travels with the jump
  // into the panel, which can lead back by it.
  EXPECT_EQ(jump(make<InfoSystemJump>("baoshi_hecheng", 5, make<InfoSystemJump>("tongmeng_renwu"))), "shop");
  const Ref<InfoSystemJump> received = Shop::getInstance().jump;
  // Words are the parts of the key between underscores and count from 0.
  EXPECT_EQ(received->word(1), "hecheng");
  EXPECT_EQ(received->data, Value(5));
  EXPECT_EQ(SystemJumpManager::getKeyPrefix(received, 5), "baoshi_hecheng");

  journey.run("open world");
  // The way back leaves the world for the main city and opens the alliance's panel there.
  jump(received->from);
  EXPECT_EQ(GameScene::current()->sceneType(), "main");
  EXPECT_EQ(InfoBubbleTip::uiType, "allianceinfo");
}

TEST_F(GameSceneTest, ABuildingOpensWithItsLevelAndOutlivesAPressCutShort) {
  start("", 6);
  // Logs when the city starts to move and when it has come to rest.
  MainCityEventManager::follow(*GameScene::current(), [] { events += "away "; }, [] { events += "back "; });
  setLevel(7);
  journey.run("wait 2s\nsee image:open_build\nshot city_opening.png");
  EXPECT_EQ(MainCityScene::getInstance().clickBuildType, 1014);

  EXPECT_EQ(after("drag 512,384 512,360 2s\nsee-no image:open_build\ntap 512,384"), "") << "a drag, then the lock";
  // "back" is still missing 1400 ms after the release and there 200 ms later, so the end of the
  // movement comes between 1400 and 1600 ms.
  EXPECT_EQ(after("wait 1s\ndrag 700,384 550,384 3s\nwait 1400ms"), "away");
  EXPECT_EQ(after("wait 200ms"), "back");

  // The scene changes while the finger is down on the building, and the release falls elsewhere. A
  // press left half done would make the building deaf, so it is tapped again after the return.
  Stage::get().pointerPressed(drive::locate("image:label/b1014_1"));
  journey.run("open world");
  Stage::get().pointerReleased({1, 1});
  EXPECT_EQ(after("open main\nwait 3s\ntap 512,384"), "away back shop");
}

TEST_F(GameSceneTest, ScenesAndMapsFitAPhone) {
  start("screen=1136x640");
  journey.run("open test_scene\nwait 2s");
  Arena& arena = Arena::getInstance();
  EXPECT_EQ(arena.background_->designBounds().x, -202);
  // The strip keeps to the bottom of the phone's screen: 640 - 115 = 525.
  EXPECT_NEAR(arena.bottomStrip_->designBounds().y, 525, 0.01);
  EXPECT_NEAR(arena.bottomStrip_->designBounds().right(), 1136, 0.01);

  const auto map =
      GameManager::GameUILayer->add<DragSprite>(DragSprite::Limits{.left = 30, .axes = DragSprite::Axes::Horizontal});
  map->graphics().fillRect({0, 0, 2000, 1000}, 0x336633);
  journey.run("drag 500,400 900,200");
  // The drag goes 400 px right and 200 px up. The left limit stops it at 30, and the horizontal
  // axis drops the rest.
  EXPECT_EQ(map->position(), Point(30, 0));
  map->showXY({1900, 420});
  journey.run("wait 1s");
  // Bringing the point 1900,420 to the middle asks for 568 - 1900 = -1332 and 320 - 420 = -100.
  // The x is cut to 1136 - 2000 = -864, where the map's right edge meets the screen's, while y is
  // free here although a drag cannot change it.
  EXPECT_EQ(map->position(), Point(1136 - 2000, -100));
}

TEST_F(GameSceneTest, TheVersionNotesShowOnceAndHintsPreferTheirOwnLevel) {
  start("notes=due", 9);
  const auto offer = [this](const std::string& steps) {
    GameScene::current()->showActivity();
    journey.run("wait 3s\n" + steps);
  };
  // Due notes are still held back at level 9 and are fetched at level 10.
  offer("sent-no /v.txt");
  player.level = 10;
  offer("sent /v.txt\nsee \"Welcome to Velmora\"\nshot version_notes.png");
  // The notes are longer than their window: the mouse wheel scrolls them as a drag does.
  DisplayObject* notes = drive::find("\"Welcome to Velmora\"").at(0).object;
  const double top = notes->designBounds().y;
  journey.run("wheel \"Welcome to Velmora\" -2\nshot version_notes_wheeled.png");
  EXPECT_LT(notes->designBounds().y, top);
  journey.run("tap image:btn_alert_close");
  // The same offer again sends no request, so having shown the notes is remembered.
  offer("sent-no /v.txt\nsee-no class:UpdateText");

  YuyanTips::getInstance().startTime();
  journey.run("wait 6s\nsee \"Guests at the inn\"\nshot hint.png\nwait 5s\nsee-no class:YuyanTips");
  // Stopping the game has to stop the hints' timer as well, or one would come up over whatever
  // follows.
  GameScene::stopGame();
  journey.run("wait 5s\nsee-no class:YuyanTips");
}

TEST_F(GameSceneTest, TheKoreanLogOutForgetsTheAccountAndWaitsForThePublisher) {
  start();
  ChainAdSdkManager::SDKManager = std::make_shared<DesktopChannel>();
  // The call itself answers nothing, as log-out is finished only by the later report. That leaves
  // time to look at the state in between.
  NativeExtension::define(DesktopKits::kKoreanKitId, "loginOut", [](const Value&) { return Value(); });
  FramePorts::openStartUpLogin.wire([] { events += "login "; });
  ConfigManager::APP_type = 6;
  ServerItemData account;
  account.user = "heron";
  UserFile::saveUserData(account);

  GameScene::current()->fun_log_out();
  // The prompt waits and no login has opened yet, but the stored account is already gone.
  EXPECT_EQ(after("wait 1s\nsee \"로그아웃\""), "");
  EXPECT_EQ(UserFile::getUserData().user, "");
  NativeExtension::report(DesktopKits::kKoreanKitId, {GameKorea::kLoggedOut});
  EXPECT_EQ(after("wait 1s\nsee-no \"로그아웃\""), "login");
}

// Everything that one login opened or left pending ends with it, whatever kind of window it is.
TEST_F(GameSceneTest, ALogOutLeavesNothingForTheNextLogin) {
  start();
  struct Chooser : RSprite {
    Chooser() { graphics().fillRect({0, 0, 300, 200}, 0x336699); }
  };
  // The port gets the layer to draw on, so this window belongs to no panel class of the game and
  // is still expected to go.
  FramePorts::openSkillChooser.wire([](Sprite& panelLayer) { panelLayer.add<Chooser>(); });
  CityEntrances::enter(MainCityBuildType::CJG);
  CityEntrances::enter(MainCityBuildType::QSG);
  AccomplishAlert::openFromOverview();
  WriteEmailPanel::open("Lin Feng");
  MiniPK::getInstance().show(Value::object({{"pkID", 77}, {"type", "worldbossScene"}}), {},
                             {.isPktype = MiniPK::kWorldBoss});
  GameScene::current()->userSelectAccount();
  GameScene::current()->showChat(true);
  for (const char* town : {"Pine Valley", "Jade Peak", "Old Ferry"}) {
    ChatBox::notice(concat("The gates of ", town, " close at dusk, and the night watch keeps the roads until dawn."));
  }
  const std::vector<std::string> windows = {
      "Chooser", "QsgEntrancePanel", "AccomplishAlert", "WriteEmailPanel", "MiniPK", "Login", "ChatBox"};
  std::string seen, unseen;
  // Both lists are built together. The windows must be seen before the log-out, or finding them
  // absent afterwards would prove nothing.
  for (const auto& window : windows) seen += "see class:" + window + "\n", unseen += "see-no class:" + window + "\n";
  journey.run("wait 2s\nsee \"night watch\"\n" + seen);
  unseen += "see-no \"night watch\"\n";

  journey.run(R"(push {"cmd": "notice_top", "content": "The Pine Valley fair opens."})"
              "\nwait 1s\nsee \"fair opens\"\n"
              R"(push {"cmd": "log_out", "content": "You have logged in elsewhere."})");
  unseen += "see-no \"fair opens\"\n";
  journey.run("wait 1s\ntap image:btn_ok\nwait 2s\nsee \"S2 Jade Peak\"\n" + unseen);
  // Checked a second time after the new login, since something left pending could come up only
  // once a town is on show.
  journey.run("tap \"S2 Jade Peak\"\nwait 8s\nsee image:label/b1018_1\n" + unseen);
  // Clearing the old notices must not silence the bar for the new login.
  ChatBox::notice("The watch changes at midnight.");
  journey.run("wait 1s\nsee \"changes at midnight\"");
  EXPECT_FALSE(Wallet::creditsHeld()) << "the heartbeat books the balances of the new login";
}

// What one login left pending belongs to it: an award that a battle handed over and the frame has not yet shown
// (the server has credited it meanwhile), and a gold cost that the player asked not to be asked about again.
TEST_F(GameSceneTest, WhatALoginLeftPendingEndsWithIt) {
  start();
  // Read before the award is handed over, so the comparison at the end would show its 500 silver
  // if it were booked again.
  const double silver = player.getSingle(UserDataManager::TYPE_SILVER);
  NowPKBattleScene::getInstance().award = RTools::josn("{user: {silver: 500}, drop: []}");
  RAlert::showGold(" to refresh?", 5, [] {}, "refresh");
  journey.run("wait 1s\ntap image:checkBox\ntap image:btn_ok\nwait 1s");
  // With the box ticked the same question is not asked again and no alert comes back. This must
  // hold first, or the last line would pass for the wrong reason.
  ASSERT_FALSE(RAlert::showGold(" to refresh?", 5, [] {}, "refresh"));

  journey.run(R"(push {"cmd": "log_out", "content": "You have logged in elsewhere."})"
              "\nwait 1s\ntap image:btn_ok\nwait 2s\ntap \"S2 Jade Peak\"\nwait 8s\nsee image:label/b1018_1");
  // Opening another place gives the frame an occasion to show an award that was still waiting.
  journey.run("open help\nwait 2s\nsee-no class:CAwardShow");
  EXPECT_EQ(player.getSingle(UserDataManager::TYPE_SILVER), silver);
  EXPECT_TRUE(RAlert::showGold(" to refresh?", 5, [] {}, "refresh"));
}

// Everything for the notes is fulfilled, and 3 s is the wait within which they are fetched in an
// undisturbed login. Only the log-out right after the offer can keep the request from being sent.
TEST_F(GameSceneTest, ALoginThatEndsAtOnceAsksForNoVersionNotes) {
  start("notes=due", 9);
  player.level = 10;
  GameScene::current()->showActivity();
  GameScene::current()->fun_log_out();
  journey.run("wait 3s\nsent-no /v.txt\nsee-no class:UpdateText\nsee \"S2 Jade Peak\"");
}

TEST_F(GameSceneTest, TheOlderTownOpensItsBuildings) {
  start("", 6);
  player.season = 3;
  GameScene::current()->showScene(&MainScene::getInstance(), "old");
  // At level 6 a tap on the building does nothing; the same spot opens the panel once level 7 has
  // opened it.
  EXPECT_EQ(after("wait 3s\ntap 210,450"), "");
  setLevel(7);
  journey.run("wait 1s\nsee image:open_build\nshot older_town.png");
  EXPECT_EQ(after("tap 210,450\nsee-no image:open_build"), "shop");
}

TEST(InfoMainCityBuild, HoldsThePointsInsideAConcaveOutline) {
  Value outline = Value::list();
  // The corner at 15,10 cuts a notch into the lower side. At y 20 the shape covers x from 0 to 7.5
  // and from 22.5 to 30, so 15,20 is outside although the corners surround it.
  for (const Point corner : {Point(0, 0), {30, 0}, {30, 30}, {15, 10}, {0, 30}}) {
    outline.push(Value::list({corner.x, corner.y}));
  }
  const InfoMainCityBuild building(Value::object({{"data", outline}}));
  // A level line through this point meets the corner at 15,10, where two edges join; counting that
  // crossing wrongly would turn inside into outside.
  EXPECT_TRUE(building.contains({5, 10})) << "level with a vertex";
  EXPECT_TRUE(building.contains({28, 25}));
  EXPECT_FALSE(building.contains({15, 20}));
  EXPECT_FALSE(building.contains({-1, 0})) << "level with the top edge";
  // A building without an outline holds no point.
  EXPECT_FALSE(InfoMainCityBuild(Value()).contains({0, 0}));
}

}  // namespace
