// The connection to the tournament's chat server, in the push socket's frames: it logs in with the chat identity that
// the tournament gives, sends lines, turns the lines that arrive into chat records, and reconnects by itself.
#pragma once

#include <functional>
#include <string>

#include "platform/base/Object.h"
#include "platform/data/Value.h"
#include "server/FrameSplitter.h"

class TcpSocket;
struct NetSocketEvent;

class SNetSocket : public Object {
 public:
  static constexpr int kDropsThatMuteChat = 10;
  static constexpr int kMostDropsRetried = 10;  // The next close, the twelfth of a run, logs out.

  // Every player line, as a chat record.
  explicit SNetSocket(std::function<void(const Value& record)> onLine) : onLine_(std::move(onLine)) {}
  void dispose() override;

  void connect(const std::string& host, int port);
  // Ends the connection and every reconnection, until the next connect.
  void connectClose();
  bool connected() const;
  void sendChatMassgae(const Value& message);

  uint32_t chatUID = 0;
  int closesInRun() const { return closes_; }

 private:
  void open();
  void dropSocket();
  bool write(uint8_t command, uint8_t type, ByteView body);
  void onClosed();
  void handleFrame(ByteView frame);

  std::function<void(const Value&)> onLine_;
  Ref<TcpSocket> socket_;
  std::string host_;
  int port_ = 0;
  FrameSplitter splitter_;
  int closes_ = 0;
  UniqueHandle runReset_;
  UniqueHandle reconnect_;
};
