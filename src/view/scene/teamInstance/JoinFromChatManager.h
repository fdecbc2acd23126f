// Takes the player into a team from an invitation link in the chat, from whatever scene is open. Inside the team
// instance scene it leaves the join to the scene, which knows whether the player is in a room already.
#pragma once

#include <string>

#include "platform/base/Object.h"
#include "platform/data/Value.h"

class JoinFromChatManager : public Object {
 public:
  // Raised for the team instance scene when it is the current scene.
  static constexpr EventType<> JOIN_TEAM_EVENT{""};
  static constexpr int kLevel = 80;

  static JoinFromChatManager& getInstance() { return singleton<JoinFromChatManager>(); }

  void join(int teamID, int hasPw, int group);

  // The last invitation followed: {teamID, group, hasPw}.
  Value info;

 private:
  void send(int teamID, const std::string& password);
};
