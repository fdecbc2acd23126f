// The team instances: a team invitation link in the chat joins that team.
#include "app/Wiring.h"
#include "view/chat/ChatPorts.h"
#include "view/scene/teamInstance/JoinFromChatManager.h"

namespace {

const Wiring kTeamInstance([] {
  ChatPorts::joinTeam.wire([](int teamId, bool hasPassword, int group) {
    JoinFromChatManager::getInstance().join(teamId, hasPassword ? 1 : 0, group);
  });
});

}  // namespace
