/*
 * Keeps the device's token in the user record and posts it to the centre service. `send` stays set
 * while the record lacks an account or a server, so a later gotoServer call can still post the
 * token.
 */
#include "sdk/push/AppleNotifactionService.h"

#include "core/ConfigManager.h"
#include "core/storage/UserFile.h"
#include "platform/display/Stage.h"
#include "sdk/device/DeviceType.h"
#include "sdk/push/NotificationService.h"
#include "server/PHPPlatformServer.h"

AppleNotifactionService::AppleNotifactionService() {
  if (!DeviceType::isIOS()) return;
  notifier_ = make<NotificationService>(
      NotificationHandlers{.onToken = [this](const std::string& token) { onToken(token); }}, Stage::get());
  notifier_->subscribe();
}

void AppleNotifactionService::onToken(const std::string& token) {
  ServerItemData record = UserFile::getUserData();
  // The exchange stores the new token and returns the old one, so a token that is already on
  // record doesn't set `send` again.
  if (std::exchange(record.appleKey, token) != token) send = true;
  UserFile::saveUserData(record);
  gotoServer();
}

void AppleNotifactionService::gotoServer() {
  if (!send) return;
  const ServerItemData record = UserFile::getUserData();
  if (record.appleKey.empty() || record.userPT.empty() || record.serverID.empty()) return;
  send = false;
  PHPPlatformServer().sendData(ConfigManager::ServerKeyURL,
                               {{"token", record.appleKey}, {"pt", record.userPT}, {"server", record.serverID}});
}
