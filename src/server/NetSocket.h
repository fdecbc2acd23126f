// The push socket: chat lines in both directions, and the server's system messages. It reconnects by itself.
#pragma once

#include <functional>
#include <string>

#include "platform/base/Object.h"
#include "platform/data/Value.h"
#include "server/FrameSplitter.h"
#include "server/PushFrame.h"

class TcpSocket;

// A system message from the server.
struct NetSocketEvent : Event {
  std::string command;  // Its "cmd".
  Value content;        // The whole message.
};

// A line that the player has written.
struct OutgoingChatLine {
  std::string txt;
  std::string faceIds;  // Both are comma-separated lists.
  std::string faceIndexs;
  std::string privateName;    // Empty for the world channel.
  bool facesAsLists = false;  // Lines sent for the player by a feature give their faces as empty lists, not texts.
};

class NetSocket : public Object {
 public:
  static constexpr EventType<NetSocketEvent> SYSTEM_USER_MSG_EVENT{"system_user_msg_event"};

  static NetSocket& getNetSocket() { return singleton<NetSocket>(); }

  // Calls `handler` with each whole system message of one command, until `owner` is disposed.
  static Handle onCommand(Object& owner, std::string command, std::function<void(const Value& message)> handler);

  // The port is ConfigManager::settings().pushPort.
  void connect(const std::string& host, int port);
  void newConnect(const std::string& host, int port);
  // Closes for good: no reconnection follows.
  void connectClose();
  bool connected() const;

  // False when the line did not go out.
  bool sendChatMassgae(const OutgoingChatLine& txtFaces);

 private:
  void open();
  void dropSocket();
  bool write(uint8_t command, uint8_t type, const Bytes& body);
  void onDropped();
  void reconnectLater();
  void endBurst();
  void handleFrame(ByteView frame);
  void handleMessage(const PushFrame::Message& line);
  void handleSystemMessage(const std::string& label, const Value& message);

  Ref<TcpSocket> socket_;
  std::string host_;
  int port_ = 0;
  FrameSplitter splitter_;
  int dropsInBurst_ = 0;
  bool toldOfLostChat_ = false;
  UniqueHandle reconnectTimer_;
  UniqueHandle burstTimer_;
};
