/*
 * Speaks a little-endian framed protocol over Qt sockets: read() gathers a socket's bytes until a
 * whole frame is there, handleFrame() acknowledges a login or hands a chat line to relayChat(),
 * and messageFrame() builds the lines that go out. The shared state is clients_: accept() makes a
 * socket's entry, the login frame puts the player's id in it, and the disconnected signal removes
 * it. A client without a login keeps id 0 and is reached only by broadcasts and direct replies.
 */
#include "standin/PushServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <QTcpSocket>
#include <algorithm>
#include <vector>

#include "platform/data/ByteReader.h"
#include "platform/data/ByteWriter.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "standin/Listener.h"
#include "standin/World.h"

namespace standin {
namespace {

// Four bytes of length, one of command, one of type. The length counts these six too: an empty
// body gives 6, a login with its four-byte id 10.
constexpr size_t kHeaderSize = 6;
constexpr size_t kLargestFrame = 1 << 17;
constexpr size_t kTextFieldSize = 20;
enum Command : uint8_t { kLogin = 1, kChat = 2, kLoginDone = 129, kMessage = 130, kError = 153 };
constexpr uint8_t kPrivateChannel = 16;
constexpr uint8_t kWorldChannel = 64;
constexpr uint8_t kChatErrorType = 3;
constexpr uint32_t kNoSuchPlayer = 2014;
constexpr int kDescriptorsSearched = 128;

Bytes frame(uint8_t command, uint8_t type, const Bytes& body) {
  return ByteWriter(Endian::Little).u32(kHeaderSize + body.size()).u8(command).u8(type).bytes(body).take();
}

struct Message {
  uint32_t senderId = 0;
  uint8_t sex = 0;
  std::string name;
  std::string label;
  uint8_t channel = kWorldChannel;
  uint32_t level = 0;
  std::string json;
};

// Taken by value because resize() changes the fields: "SYS" becomes three letters and 17 zero
// bytes, and a longer name is cut at 20 bytes.
Bytes messageFrame(Message message) {
  message.name.resize(kTextFieldSize);
  message.label.resize(kTextFieldSize);
  ByteWriter body(Endian::Little);
  body.u32(message.senderId).u8(message.sex).text(message.name).text(message.label);
  return frame(kMessage, 0, body.u8(message.channel).u32(message.level).utf(message.json).take());
}

void send(QTcpSocket& socket, const Bytes& bytes) {
  socket.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  socket.flush();
}

// Both ends are asked, since the listening and accepted sockets have the port as their own and a
// client's end has it as its peer's. A descriptor that is closed or no socket fails at the first
// call.
bool usesPort(int descriptor, int port) {
  for (const auto endOf : {getsockname, getpeername}) {
    sockaddr_in6 address{};  // The port lies at the same place in both address families.
    socklen_t size = sizeof address;
    if (endOf(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0) return false;
    if (address.sin6_family != AF_UNIX && ntohs(address.sin6_port) == port) return true;
  }
  return false;
}

}  // namespace

PushServer::PushServer(int preferredPort, World& world, Recorder record) : world_(world), record_(std::move(record)) {
  listenOnLoopback(server_, preferredPort);
  port_ = server_.serverPort();
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
}

// The accepted sockets are children of server_ and are deleted with it. Their closing may emit
// disconnected, whose handler would then use a server half destroyed, so the signals are cut
// first.
PushServer::~PushServer() {
  for (const auto& [socket, client] : clients_) socket->disconnect(&server_);
}

// On loopback a written byte is at once readable at the other end, so for a client in this process it is enough to
// ask which of the process's descriptors on our port have something to read. Those are the listening socket, the
// accepted ones and the clients' ends, which are looked for whenever a connection is accepted; this is asked after
// every turn of a journey, where polling every descriptor each time cost some 3 ms an opened screen.
bool PushServer::hasBytesInFlight() const {
  // Bytes still in Qt's own buffer have not reached the system, where poll() could see them.
  for (const auto& [socket, client] : clients_) {
    if (socket->bytesToWrite() > 0) return true;
  }
  std::vector<pollfd> descriptors;
  descriptors.push_back({.fd = static_cast<int>(server_.socketDescriptor()), .events = POLLIN, .revents = 0});
  for (const int descriptor : connectionEnds_)
    descriptors.push_back({.fd = descriptor, .events = POLLIN, .revents = 0});
  poll(descriptors.data(), descriptors.size(), 0);
  // A descriptor closed since may have been opened again for something else.
  return std::any_of(descriptors.begin(), descriptors.end(), [this](const pollfd& descriptor) {
    return (descriptor.revents & POLLIN) && usesPort(descriptor.fd, port_);
  });
}

void PushServer::findConnectionEnds() {
  connectionEnds_.clear();
  for (int descriptor = 0; descriptor < kDescriptorsSearched; ++descriptor) {
    if (descriptor != server_.socketDescriptor() && usesPort(descriptor, port_)) connectionEnds_.push_back(descriptor);
  }
}

void PushServer::pushSystem(const Value& message, const std::string& label, int to) {
  const Bytes bytes = messageFrame({.senderId = 1, .name = "SYS", .label = label, .json = Json::stringify(message)});
  if (to == 0) return broadcast(bytes);
  // A copy is walked because a failing send may emit disconnected, whose handler erases the entry
  // from clients_. The socket itself outlives the loop, as deleteLater() waits for the event loop.
  for (const auto& [socket, client] : std::map(clients_)) {
    if (client.playerId == to) send(*socket, bytes);
  }
}

void PushServer::pushChat(uint32_t senderId, const std::string& name, const Value& text) {
  broadcast(messageFrame({.senderId = senderId, .name = name, .json = Json::stringify(text)}));
}

void PushServer::broadcast(const Bytes& bytes) {
  for (const auto& [socket, client] : std::map(clients_)) send(*socket, bytes);
}

void PushServer::dropClients() {
  for (const auto& [socket, client] : std::map(clients_)) socket->disconnectFromHost();
}

void PushServer::accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    clients_[socket];
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket, &QTcpSocket::readyRead, &server_, [this, socket] { read(*socket); });
    QObject::connect(socket, &QTcpSocket::disconnected, &server_, [this, socket] {
      clients_.erase(socket);
      socket->disconnect(&server_);
      socket->deleteLater();
    });
  }
  findConnectionEnds();
}

void PushServer::read(QTcpSocket& socket) {
  // The buffer is moved out while its frames are handled, and put back only if the client is still
  // there. With 16 bytes waiting and a first length of 10, one frame is handled; if the next
  // length is 10 too, the six bytes left wait for more.
  Bytes pending = std::move(clients_[&socket].received);
  const QByteArray arrived = socket.readAll();
  pending.insert(pending.end(), arrived.begin(), arrived.end());
  try {
    while (pending.size() >= kHeaderSize) {
      const size_t length = ByteReader(pending, Endian::Little).u32();
      // A length below six would leave no command byte to read, and one of 0 would never shorten
      // the buffer.
      if (length < kHeaderSize || length > kLargestFrame) throw DecodeError(concat("a length of ", length));
      if (pending.size() < length) break;
      handleFrame(socket, ByteView(pending).first(length));
      // Handling the frame may have ended the connection; clients_[&socket] below would then make
      // a new entry for a socket about to be deleted.
      if (!clients_.contains(&socket)) return;
      pending.erase(pending.begin(), pending.begin() + length);
    }
    clients_[&socket].received = std::move(pending);
  } catch (const DecodeError& error) {
    logLine(concat("malformed push frame: ", error.what()));
    socket.disconnectFromHost();
  }
}

void PushServer::handleFrame(QTcpSocket& socket, ByteView bytes) {
  const ByteView body = bytes.subspan(kHeaderSize);
  switch (const uint8_t command = bytes[4]) {
    case kLogin: {
      const int playerId = ByteReader(body, Endian::Little).i32();
      clients_[&socket].playerId = playerId;
      record_({.kind = Exchange::Kind::kSocket, .name = "socket.login", .args = Value::list({playerId})});
      return send(socket, frame(kLoginDone, 1, {}));
    }
    case kChat: return relayChat(socket, body);
    default: throw DecodeError(concat("command ", command));
  }
}

void PushServer::relayChat(QTcpSocket& socket, ByteView body) {
  ByteReader reader(body, Endian::Little);
  // Braced initializers run from left to right, so the fields are read in their order on the wire.
  // c_str() ends a text at its first zero byte, which takes the padding off again.
  Message line{.senderId = reader.u32(),
               .sex = reader.u8(),
               .name = reader.text(kTextFieldSize).c_str(),
               .label = reader.text(kTextFieldSize).c_str(),
               .channel = reader.u8()};
  const int targetId = reader.i32();
  line.json = reader.utf();
  if (const Player* sender = world_.findPlayer(line.senderId)) line.level = sender->get("user_info.level").toInt();
  record_({.kind = Exchange::Kind::kSocket,
           .name = "socket.chat",
           .args = Value::list(
               {line.senderId, line.name, line.label, line.channel, targetId, Json::parse(line.json).valueOr()})});

  if (line.channel != kPrivateChannel) return broadcast(messageFrame(line));
  // Id 0 belongs to clients that have not logged in, so going on would hand them the private line.
  // An id that no client has sends nothing, not even an error.
  if (targetId == 0)
    return send(socket, frame(kError, kChatErrorType, ByteWriter(Endian::Little).u32(kNoSuchPlayer).take()));
  for (const auto& [other, client] : std::map(clients_)) {
    if (client.playerId == targetId) send(*other, messageFrame(line));
  }
}

}  // namespace standin
