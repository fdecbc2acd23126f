// One TCP connection, reported through events.
#pragma once

#include "platform/base/Object.h"
#include "platform/data/Bytes.h"

class TcpSocket : public Object {
 public:
  static constexpr EventType<> kConnect{"socket_connect"};
  static constexpr DataEventType<Bytes> kData{"socket_data"};
  static constexpr EventType<> kClose{"socket_close"};  // The peer or the network ended an open connection.
  static constexpr EventType<> kError{"socket_error"};  // The attempt to connect failed.

  // Drops any earlier connection or attempt.
  void connect(const std::string& host, int port);
  // Raises nothing, and nothing more comes from that connection.
  void close() { link_.cancel(); }
  bool connected() const { return link_.active() && established_; }
  // False when not connected.
  bool write(ByteView bytes);

 private:
  class Link;

  UniqueHandle link_;
  std::weak_ptr<Link> current_;
  bool established_ = false;
};
