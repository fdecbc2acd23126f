/*
 * Checks the screens around the game by what they ask the frame to open and what they send to a
 * scripted server. The fixture starts the toolkit, puts a noting frame in place of the game and
 * wires the remedies to write into one shared string. refuse() makes the server answer with a
 * result code, after() plays the player's steps and returns the notes, and the tests compare these
 * in order. start() has to come first in a test, since it sets up the frame and the server
 * address.
 */
#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Settings.h"
#include "core/scene/IScene.h"
#include "core/scene/ISceneFrame.h"
#include "core/scene/SystemEventManager.h"
#include "drive/Journey.h"
#include "model/Heartbeat.h"
#include "model/UserDataManager.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/ResultCodes.h"
#include "view/ui/BaseUI.h"
#include "view/ui/HelpUI.h"

namespace {

// Written by the frame, the panel and the wired actions. It is not part of the fixture, so notes
// that a test leaves unread would turn up in the next one.
std::string events;

// Notes what it is asked to open, and shows only the panels of this file.
struct NotingFrame : RefCounted, ISceneFrame {
  void showScene(IScene*, const std::string& key, const Value&) override { scene = key; }
  // An empty key is a request to close: it is noted as "close " and leaves no panel up.
  void showUI(IUI* next, const std::string& key, const Value& data) override {
    events += key.empty() ? "close " : concat(key, ":", Json::stringify(data), " ");
    clearUI();
    panel = key == "titled" ? next : nullptr;
    if (panel) panel->show(*GameManager::gameBox, data);
  }
  void clearUI() override {
    // The pointer is emptied before close() runs, so a call back into clearUI() finds nothing to
    // close twice.
    if (panel) std::exchange(panel, nullptr)->close();
  }
  const std::string& sceneType() const override { return scene; }
  void fun_log_out() override {}

  std::string scene;
  IUI* panel = nullptr;
};

struct TitledPanel : BaseUI {
  static TitledPanel& getInstance() { return singleton<TitledPanel>(); }
  void onShow(const Value&) override {
    initUI();
    setTitle("assets/images/img/title_tishi.png");
    setOpenHelp(true, [] { events += "help "; });
  }
  void btnCloseClickHandler() override { events += "hook "; }
};

class ShellScreensTest : public testing::Test {
 protected:
  void start() {
    journey.run("start until=toolkit");
    GameManager::game = make<NotingFrame>();
    // These keys need a registered panel for a request to reach the frame, which notes the key and
    // shows nothing.
    for (const char* key : {"diandang", "hotel", "recruit", "alliance", "changdang"}) {
      SystemEventManager::getInstance().addPanel<HelpUI>(key);
    }
    ResultCodes::openTopUp.wire([] { events += "topUp "; });
    ResultCodes::buyWanderingTurns.wire([] { events += "wander "; });
    ResultCodes::logInAgain.wire([] { events += "login "; });
    // Piece 2 is the host, counting the empty piece between the two slashes after the scheme.
    ConfigManager::serverURL = split(ConfigManager::settings().centreUrl, "/")[2];
    PHPServer::getInstance().init();
    player.uid = journey.standin().playerId();
  }

  void refuse(int code, const std::string& message = "") {
    // The answer is queued before the request goes out; the second's wait lets the reply arrive
    // and its dialog open.
    journey.standin().answerNext("A.b", Value::object({{"result", code}, {"error_msg", message}}));
    PHPServer::getInstance().sendData("A.b", {});
    journey.run("wait 1s");
  }

  // Also returns what was noted before the steps, such as a panel that refuse() opened without a
  // tap.
  std::string after(const std::string& steps) {
    journey.run(steps + "\nwait 1s");
    return trim(std::exchange(events, ""));
  }

  drive::Journey journey;
  UserDataManager& player = UserDataManager::getInstance();
};

TEST_F(ShellScreensTest, APanelBuildsOneFrameAnOpeningAndLeavesNothing) {
  start();
  const auto sheet = CBigImages::open(*GameManager::gameBox, "assets/images/ui/main/ToolsBottomButtonPanel");
  PGrid9BasicPanel::toolBarSheet.wire([sheet] { return sheet; });
  SystemEventManager::getInstance().addPanel<TitledPanel>("titled");
  const std::string visit = R"(open titled 7
      wait 1s
      shot panel_frame.png
      see image:basicUI[7]
      see-no image:basicUI[8]
      tap image:btn_help2_up
      tap image:btn_close_up
      heard "close_ui"
      see-no image:ui_bg_img
      wait 10s)";
  EXPECT_EQ(after(visit), "titled:7 help hook close");
  // Counted after a first visit, so what one opening loads and keeps belongs to the baseline, and
  // only growth from the second visit fails the leak check.
  journey.run("count");
  EXPECT_EQ(after(visit), "titled:7 help hook close");
  journey.run("no-leak");

  // Keys are matched with their case, so this one opens nothing.
  SystemEventManager::getInstance().show("Titled");
  EXPECT_EQ(events, "");
}

TEST_F(ShellScreensTest, EachShortageLeadsToItsRemedy) {
  start();
  player.level = 11;
  const struct {
    int code;
    const char* steps;
    const char* outcome;
  } kCases[] = {
      {4, "see text:1004\nshot result_gold.png\ntap image:goGold1", "topUp"},
      {4, "tap image:button/no1", ""},
      {11, "see text:1238\nshot result_silver.png\ntap image:kz1", "hotel:null"},
      {11, "tap image:dd1", "diandang:1"},
      {11, "tap image:btn_alert_close", ""},
      {12, "see text:1003\ntap image:dd1", "diandang:3"},
      {13, "see text:1002\ntap image:dd1", "diandang:2"},
      {20, "see text:1005\ntap image:by1", "recruit:null"},
      {21, "see-no class:PAlertPanel", "alliance:null"},
      {605, "see text:43001\ntap image:btn_ok", R"(changdang:{"showXuanshang":true})"},
      {997, "see \"Words\"\ntap image:btn_ok", ""},
      {500, "see \"Words\"\nsee-no class:PAlertPanel", ""},
  };
  for (const auto& test : kCases) {
    refuse(test.code, "Words");
    EXPECT_EQ(after(test.steps), test.outcome) << test.code;
  }
  // One level lower the same code 11 shows another text and no longer offers the kz1 button.
  player.level = 10;
  refuse(11);
  journey.run("see text:1237\nsee-no image:kz1");
}

TEST_F(ShellScreensTest, StaminaIsBoughtAfterItsPriceIsShown) {
  start();
  refuse(19);
  after(
      "sent GuanqiaService.getCostGold [$uid]\nsee text:1006\nshot result_stamina.png\n"
      "answer GuanqiaService.buyPhysical {\"result\": 0, \"content\": {\"gold\": \"80\", \"physical\": 45}}\n"
      "tap image:btn_ok\nsent GuanqiaService.buyPhysical [$uid]");
  EXPECT_EQ(player.gold, 80);
  EXPECT_EQ(player.getSingle(UserDataManager::TYPE_PHYSICAL), 45);
}

TEST_F(ShellScreensTest, EachCodedDialogRunsItsOwnAction) {
  start();
  refuse(500, "@Out of turns.|for one more?@5@2@6@25");
  journey.run("see \"for one more?\"\nshot result_coded.png");
  // Opens over the first dialog, which stays beneath. The tap on dd1 answers the upper one, and
  // buy1 then still runs the action of the lower.
  refuse(500, "@Pawn something?@4@9@1");
  EXPECT_EQ(after("tap image:dd1"), "diandang:1");
  EXPECT_EQ(after("tap image:buy1"), "wander");
  refuse(500, "@No action@3");
  EXPECT_EQ(after("tap image:goGold1"), "");
}

TEST_F(ShellScreensTest, AnEndedSessionFallsSilentBeforeThePlayerAnswers) {
  start();
  NetSocket::getNetSocket().connect("127.0.0.1", ConfigManager::settings().pushPort);
  GameManager::heartbeat->statr();
  journey.run("wait 1s\nsent socket.login [$uid]\nsent LoginService.refresh");
  refuse(99, "Logged in elsewhere");
  // The 70 s pass with the dialog unanswered, so the heartbeat must have stopped because of the
  // refusal itself; "login" is noted only after the tap.
  EXPECT_EQ(after("wait 70s\nsent-no LoginService.refresh\nsee \"Logged in elsewhere\""), "");
  EXPECT_FALSE(NetSocket::getNetSocket().connected());
  EXPECT_EQ(after("tap image:btn_ok"), "login");
}

}  // namespace
