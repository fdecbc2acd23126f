// The tournament's chat: one connection per visit to the tournament, the lines that the player sends with the
// sender's server, level, power and titles, and the lines of the player's own server group handed to the window.
#pragma once

#include <functional>
#include <string>

#include "platform/base/Object.h"
#include "platform/data/Value.h"

class SNetSocket;

class ChatAction : public Object {
 public:
  // Made on first use, and anew after dispose.
  static ChatAction& getInstance();

  // Only the first call connects; later ones change nothing until dispose.
  void connect(const std::string& host, int port, int serverUID, int chatUID, int groupID);
  bool hasConnected() const;
  void setReceiver(std::function<void(const Value& record)> receiver) { receiver_ = std::move(receiver); }
  // Sends a line, with what the other players see of the sender; nothing without a connection.
  void sendRequest(const std::string& msg);
  // The text that goes with a line.
  Value message(const std::string& msg) const;
  // Hands on a line of the player's own server group.
  void receviceMsg(const Value& record);
  void close();
  // Closes, and forgets the instance.
  void dispose() override;

  static std::string userTitle(int uid);
  int groupID() const { return groupID_; }
  SNetSocket* socket() const { return socket_.get(); }

 private:
  Ref<SNetSocket> socket_;
  std::function<void(const Value&)> receiver_;
  int serverUID_ = 0;
  int groupID_ = 0;
};
