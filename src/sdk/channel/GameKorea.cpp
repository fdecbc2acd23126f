/*
 * Sends login and logout to the kit and holds one callback for each until its status event
 * arrives.
 */
#include "sdk/channel/GameKorea.h"

#include "core/channel/ChainAdSdkManager.h"

GameKorea::GameKorea() : NativeExtension(ChainAdSdkManager::SDKManager->getInfo("koreaM").toString()) {}

void GameKorea::login(std::function<void(const KoreanTicket&)> done) {
  onLogin_ = std::move(done);
  call("login");
}

void GameKorea::loginOut(Action done) {
  onLogout_ = std::move(done);
  call("loginOut");
}

void GameKorea::onStatus(const NativeStatus& status) {
  // The slot is emptied before the call, so the callback may start another login.
  if (status.code == kLoggedIn && onLogin_) std::exchange(onLogin_, nullptr)({ToKen(), InstantId(), DeviceKey()});
  if (status.code == kLoggedOut && onLogout_) std::exchange(onLogout_, nullptr)();
}
