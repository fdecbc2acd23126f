// What the server channels need from the player model and the dialogs.
#include "app/Wiring.h"
#include "model/UserDataManager.h"
#include "server/ServerPorts.h"

namespace {

SocketIdentity identity() {
  const UserDataManager& player = UserDataManager::getInstance();
  return {player.uid, player.sex, player.userStatus, player.name, player.achievementName};
}

const Wiring kShell([] { ServerPorts::identity.wire(identity); });

}  // namespace
