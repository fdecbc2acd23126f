#include "support/ToolkitTest.h"

#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"

ToolkitTest::ToolkitTest() {
  run("start until=toolkit");
  // There is no scene frame before a login, so the windows that it would hold go straight onto the screen.
  GameManager::windowLayer = GameManager::gameBox;
}

void ToolkitTest::logIn() {
  ConfigManager::serverURL = split(ConfigManager::settings().centreUrl, "/")[2];
  PHPServer::getInstance().init();
  PHPServer::getInstance().sendData("LoginService.login", {}, {.success = [](const Value& answer) {
                                      UserDataManager::getInstance().update(answer);
                                    }});
  Loop::settle();
}
