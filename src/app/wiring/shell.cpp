// What the server channels need from the player model and the result codes.
#include "app/Wiring.h"
#include "model/UserDataManager.h"
#include "server/ServerPorts.h"
#include "view/ResultCodes.h"

namespace {

SocketIdentity identity() {
  const UserDataManager& player = UserDataManager::getInstance();
  return {player.uid, player.sex, player.userStatus, player.name, player.achievementName};
}

const Wiring kShell([] {
  ServerPorts::identity.wire(identity);
  ServerPorts::showResult.wire(ResultCodes::showMsg);
});

}  // namespace
