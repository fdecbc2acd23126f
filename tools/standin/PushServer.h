// The server side of the push socket: acknowledges logins, relays chat lines and sends system messages.
#pragma once

#include <QTcpServer>
#include <functional>
#include <map>
#include <vector>

#include "standin/Standin.h"

namespace standin {

class World;

class PushServer {
 public:
  using Recorder = std::function<void(Exchange)>;

  PushServer(int preferredPort, World& world, Recorder record);
  ~PushServer();

  int port() const { return port_; }
  int clientCount() const { return static_cast<int>(clients_.size()); }
  bool hasBytesInFlight() const;

  // To the clients of the player with id `to`, or to every client for 0.
  void pushSystem(const Value& message, const std::string& label, int to = 0);
  // A world line from another player, whose text is `text` as JSON.
  void pushChat(uint32_t senderId, const std::string& name, const Value& text);
  void broadcast(const Bytes& bytes);
  void dropClients();

 private:
  struct Client {
    Bytes received;
    int playerId = 0;
  };

  void accept();
  void findConnectionEnds();
  void read(QTcpSocket& socket);
  void handleFrame(QTcpSocket& socket, ByteView frame);
  void relayChat(QTcpSocket& socket, ByteView body);

  World& world_;
  Recorder record_;
  std::map<QTcpSocket*, Client> clients_;
  QTcpServer server_;
  int port_ = 0;
  std::vector<int> connectionEnds_;  // Of connections to this server in this process: accepted ones and clients'.
};

}  // namespace standin
