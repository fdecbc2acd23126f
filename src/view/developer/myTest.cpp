/*
 * Adds a row of buttons that clear the tutorial, open event screens or start a test battle. For a
 * battle, the tester types an opponent's id, the server fights it out, and the answer's battle id
 * opens the battle screen.
 */
#include "view/developer/myTest.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/data/Numbers.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/button/SystemButton.h"
#include "view/guide/GuideManager.h"

namespace {

// The standard button is wider than the panel's columns.
void addButton(RSprite& parent, Point place, const std::string& caption, Action onClick = {}) {
  parent.add<PSystemButton>(place.x, place.y, caption, std::move(onClick))->setScale(0.66);
}

// Takes the server's answer to either battle command; the screen expects the id under "pkID",
// while the answer calls it "pk_id".
void replay(const Value& content) {
  Screens::open(GameManager::PK, Value::object({{"pkID", content["pk_id"]}, {"type", "arena"}}));
}

// Returns the click handler for one command. It holds its own reference to the field and reads the
// text at each click, so it sends the id that stands there then and not the one from when the
// button was built.
Action battleTest(const std::string& command, Ref<TextField> opponent) {
  return
      [=] { PHPServer::getInstance().sendData(command, {playerId(), toInt(opponent->text())}, {.success = replay}); };
}

}  // namespace

myTest::myTest() : RSprite(true) {
  addButton(*this, {500, 90}, "初始化引导", [] { GuideManager::getInstance().clearGuide(); });
  addButton(*this, {500, 180}, "元旦活动", Screens::opener("ui_shake_flag"));
  addButton(*this, {650, 180}, "奇侠山", Screens::opener("scene_exchange_dizi"));

  const auto battles = addAt<RSprite>({100, 120}, true);
  const auto opponent = battles->add<TextField>(TextFormat{.size = 24});
  opponent->setSize(120, 35);
  opponent->setEditable(true);
  opponent->setBorder(0x000000);
  opponent->setBackground(0xFFFFFF);
  addButton(*battles, {140, -7}, "开始PVP", battleTest("ArenaService.pvpTest", opponent));
  addButton(*battles, {280, -7}, "开始PVE", battleTest("ArenaService.pveTest", opponent));
  addButton(*battles, {140, 50}, "升级");
}
