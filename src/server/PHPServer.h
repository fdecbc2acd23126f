// The channel of remote calls to the player's own game server.
#pragma once

#include "server/RemoteChannel.h"

class PHPServer : public RemoteChannel {
 public:
  // The result codes that screens raise themselves, when they see the shortage before sending.
  static constexpr int kNotEnoughGold = 4;
  static constexpr int kNotEnoughSilver = 11;
  static constexpr int kNotEnoughPhysical = 19;

  static PHPServer& getInstance() { return singleton<PHPServer>(); }

  // Points the channel at ConfigManager::serverURL. `para` is the login's ticket query: "?name=value".
  void init(const std::string& para = "");
  // The central handling of a result code: the offer, dialog or message that goes with it.
  void showMsg(int code, const std::string& msg = "");

 private:
  void handleRefusal(const Value& reply) override;
};
