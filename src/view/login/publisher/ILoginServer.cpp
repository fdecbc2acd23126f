/*
 * Holds what the account services share and picks the service for the edition. Logging in goes
 * through a LoginServer, as on the ordinary road, but a failure is handled by the publisher's
 * panel.
 */
#include "view/login/publisher/ILoginServer.h"

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/storage/UserFile.h"
#include "ui/alert/RAlert.h"
#include "view/login/LoginServer.h"
#include "view/login/publisher/LoginBRENLOServer.h"
#include "view/login/publisher/LoginPalRegistPanel.h"
#include "view/login/publisher/LoginPalServer.h"

namespace {

constexpr uint32_t kTextNoAnswer = 1186;

}  // namespace

void ILoginServer::login(ServerItemData record, const std::string& name, const std::string& password) {
  if (!name.empty()) record.user = name;
  if (!password.empty()) record.pass = password;
  make<LoginServer>(GameManager::gameBox, [](int) {
    // Any failure, whatever its status, drops the stored record before the login panel opens, so
    // the player has to enter the account again.
    UserFile::deleteUserData();
    LoginPalPanel::getInstance().start(LoginPalPanel::PANEL_LOGIN, false);
  })->start(std::move(record));
}

void ILoginServer::getServerList(TextHandler callBack, TextHandler errorFun) {
  CentreService::requestServers(ConfigManager::APP_type, std::move(callBack), std::move(errorFun));
}

void ILoginServer::onNoAnswer() {
  RAlert::showMsgTip(Lan::t(kTextNoAnswer));
  // The registration panel may be absent, so it is looked up only when the answer fails to come.
  if (const auto panel = LoginPalPanel::getInstance().registrationPanel()) panel->showBut(true);
}

ILoginServer& accountService() {
  if (ConfigManager::APP_type == kMakersEdition) return singleton<LoginBRENLOServer>();
  return singleton<LoginPalServer>();
}
