// Named calls to a game server's gateway, as AMF0 over HTTP. It sets no time-out and never retries.
#pragma once

#include <string>

#include "platform/base/Object.h"
#include "server/CallHandlers.h"

// The answer to a call that was sent without a success handler.
struct NetPHPEvent : Event {
  std::string command;
  Value content;
};

class RemoteChannel : public Object {
 public:
  static constexpr EventType<NetPHPEvent> NET_SERVER_CALLBACK{"net_server_callback"};

  // Any number of calls may be in flight. A call outlives its screen, so guard whatever touches the view:
  //   sendData("BagService.sell", {playerId(), id}, {.success = guard([this](const Value& content) { ... })});
  void sendData(const std::string& command, const Value::List& params, CallHandlers handlers = {});
  // Forgets the gateway and drops the calls still on their way to it, as before the first login: until the next one
  // no call is sent.
  void disconnect() { connect(""); }

 protected:
  // Drops the calls that are still on their way to the previous gateway.
  void connect(std::string gatewayUrl);
  // A refusal that the caller has not taken over.
  virtual void handleRefusal(const Value& reply) = 0;

 private:
  void receive(ByteView body, const std::string& command, const CallHandlers& handlers);
  void handleReply(const Value& reply, const std::string& command, const CallHandlers& handlers);
  void reportFailedCall(const std::string& description, const CallHandlers& handlers);

  std::string gatewayUrl_;
  int callCount_ = 0;
  Lifetime errorDialog_;
};
