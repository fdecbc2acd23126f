/*
 * Keeps the push connection alive and translates between its frames and the game. open() makes a
 * fresh socket, which logs in as soon as it connects; incoming bytes pass through the splitter to
 * handleFrame, which gives chat to ServerPorts and commands to the listeners of onCommand. Chat
 * from the player leaves through write. A drop leads to a new attempt, and the drops counted in a
 * burst decide when chat is muted and when the player must log out.
 */
#include "server/NetSocket.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/ISceneFrame.h"
#include "platform/base/Loop.h"
#include "platform/data/ByteReader.h"
#include "platform/data/ByteWriter.h"
#include "platform/data/Json.h"
#include "platform/io/TcpSocket.h"
#include "server/ServerPorts.h"

namespace {

constexpr uint8_t CMD_ON_BASE = 1;
constexpr uint8_t TYPE_BASE_LOGIN = 1;
constexpr uint8_t CMD_ON_CHAT = 2;
constexpr uint8_t TYPE_CHAT_BASE_TYPE = 16;

// These channels stand inside a chat line's body. The 16 here is unrelated to the frame type of
// the same value above.
constexpr uint8_t TYPE_CHAT_PRIVATE = 16;
constexpr uint8_t kSchemeChannel = 48;
constexpr uint8_t TYPE_CHAT_WORLD_ = 64;

constexpr size_t kTextFieldSize = 20;
constexpr uint32_t kSystemSenderId = 1;

// Account statuses.
constexpr int kStaff = 4;
constexpr int kMentor = 5;
constexpr int kSilenced = 6;

// A burst is a run of drops, each within kBurstWindow of the one before.
constexpr auto kReconnectDelay = 1s;
constexpr auto kBurstWindow = 30s;
constexpr int kDropsThatMuteChat = 10;
// The tenth drop of a burst mutes chat, the eleventh is still retried, and the twelfth gives up.
constexpr int kMostDropsRetried = 11;

constexpr uint32_t kTextTalkingToSelf = 1044;
constexpr uint32_t kTextMentorLabel = 1045;
constexpr uint32_t kTextChatLost = 1220;

// The field has a fixed width: "GM" is filled up with 18 zero bytes, and a text over 20 bytes is
// cut. Without this the fields after it would shift.
std::string fixedText(std::string text) {
  text.resize(kTextFieldSize);
  return text;
}

std::string senderLabel(const SocketIdentity& player) {
  if (player.userStatus == kStaff) return "GM";
  return player.userStatus == kMentor ? Lan::t(kTextMentorLabel) : player.achievementName;
}

Value channelName(uint8_t channel) {
  switch (channel) {
    case TYPE_CHAT_PRIVATE: return "private";
    case kSchemeChannel: return "scheme";
    case TYPE_CHAT_WORLD_: return "world";
    default: return nullptr;
  }
}

// A code without a case shows nothing.
void showChatError(uint32_t code) {
  switch (code) {
    case 2010: return ServerPorts::appendLocalSys(Lan::t(1041));  // Too many lines.
    case 2013: return ServerPorts::appendLocalSys(Lan::t(1042));  // Barred from speaking.
    case 2014: return ServerPorts::appendLocalSys(Lan::t(1043));  // No such player online.
  }
}

}  // namespace

Handle NetSocket::onCommand(Object& owner, std::string command, std::function<void(const Value&)> handler) {
  return owner.listen(getNetSocket(), SYSTEM_USER_MSG_EVENT,
                      [command = std::move(command), handler = std::move(handler)](NetSocketEvent& event) {
                        // All commands share one event type, so each listener picks out its own by
                        // name.
                        if (event.command == command) handler(event.content);
                      });
}

void NetSocket::connect(const std::string& host, int port) {
  host_ = host;
  port_ = port;
  open();
}

void NetSocket::newConnect(const std::string& host, int port) {
  // Closing also ends the burst, so the new connection starts with no drops counted; connect()
  // alone keeps the count.
  connectClose();
  connect(host, port);
}

void NetSocket::connectClose() {
  reconnectTimer_.cancel();
  // Without its timer a burst would never end, and chat would stay muted after the next login.
  endBurst();
  dropSocket();
}

bool NetSocket::connected() const { return socket_ && socket_->connected(); }

void NetSocket::open() {
  reconnectTimer_.cancel();
  dropSocket();
  socket_ = make<TcpSocket>();
  listen(socket_, TcpSocket::kConnect, [this] {
    // The login belongs to the connection, so it is sent again on each new socket.
    write(CMD_ON_BASE, TYPE_BASE_LOGIN, ByteWriter(Endian::Little).u32(ServerPorts::identity().uid).take());
  });
  listen(socket_, TcpSocket::kData, [this](const Bytes& bytes) {
    // A turn each, so that a listener that throws costs only its own frame.
    for (const Bytes& frame : splitter_.feed(bytes)) Loop::turn([&] { handleFrame(frame); });
  });
  listen(socket_, TcpSocket::kClose, [this] { onDropped(); });
  // An error alone is not counted as a drop, so attempts that fail this way neither mute chat nor
  // force a logout.
  listen(socket_, TcpSocket::kError, [this] { reconnectLater(); });
  // The listeners are in place before the attempt starts, so none of its events is missed.
  socket_->connect(host_, port_);
}

void NetSocket::dropSocket() {
  if (socket_) std::exchange(socket_, nullptr)->dispose();
  // Half a frame left from the old socket would otherwise be read as the start of the new stream.
  splitter_.reset();
}

bool NetSocket::write(uint8_t command, uint8_t type, const Bytes& body) {
  ByteWriter frame(Endian::Little);
  // The length covers header and body: a login's body of 4 bytes announces 6 + 4 = 10, made up of
  // four bytes of length, the command, the type and the body.
  frame.u32(FrameSplitter::kHeaderSize + body.size()).u8(command).u8(type).bytes(body);
  return connected() && socket_->write(frame.data());
}

void NetSocket::onDropped() {
  dropSocket();
  // Tested before this drop is counted: with 11 already counted, this is the twelfth.
  // connectClose() resets the burst, so the next login starts afresh.
  if (dropsInBurst_ >= kMostDropsRetried) {
    connectClose();
    ServerPorts::showForcedDialog(Lan::t(Lan::kNetworkError) + " (socket)", [] { GameManager::game->fun_log_out(); });
    return;
  }
  ++dropsInBurst_;
  // Each drop starts the window again: drops at 0, 25 and 50 seconds form one burst, which ends at
  // 80 if no other follows.
  burstTimer_ = after(kBurstWindow, [this] { endBurst(); });
  reconnectLater();
}

void NetSocket::reconnectLater() {
  // One handle holds the waiting attempt, so an error and a close of the same socket do not lead
  // to two.
  reconnectTimer_ = after(kReconnectDelay, [this] { open(); });
}

void NetSocket::endBurst() {
  burstTimer_.cancel();
  dropsInBurst_ = 0;
  // The notice of lost chat may then appear once more in the next burst.
  toldOfLostChat_ = false;
}

bool NetSocket::sendChatMassgae(const OutgoingChatLine& line) {
  const SocketIdentity player = ServerPorts::identity();
  // A silenced player's line is refused without a notice; the other refusals below tell the player
  // why.
  if (player.userStatus == kSilenced) return false;
  const bool isPrivate = !line.privateName.empty();
  const int targetId = isPrivate ? ServerPorts::playerIdByName(line.privateName) : 0;
  if (isPrivate && targetId == player.uid) {
    ServerPorts::receiveSysMsg(Lan::t(kTextTalkingToSelf));
    return false;
  }

  ByteWriter body(Endian::Little);
  // The order and widths of these fields are the wire's layout, so neither may change on this side
  // alone.
  body.u32(player.uid).u8(player.sex).text(fixedText(player.name)).text(fixedText(senderLabel(player)));
  body.u8(isPrivate ? TYPE_CHAT_PRIVATE : TYPE_CHAT_WORLD_).u32(targetId);
  // With facesAsLists set, both fields go out as empty lists whatever the line holds; otherwise
  // its strings are sent as they are.
  const auto faces = [&line](const std::string& list) { return line.facesAsLists ? Value::list({}) : Value(list); };
  body.utf(Json::stringify(Value::object({{"txt", line.txt},
                                          {"faceIds", faces(line.faceIds)},
                                          {"faceIndexs", faces(line.faceIndexs)},
                                          {"privateName", line.privateName}})));
  if (!write(CMD_ON_CHAT, TYPE_CHAT_BASE_TYPE, body.data())) {
    ServerPorts::appendLocalSys(Lan::t(Lan::kNetworkError));
    return false;
  }

  // A world line comes back from the server; a private one does not.
  if (!isPrivate) return true;
  // In this echo nick_name is the addressee, whereas a received line has the sender there. The
  // closing `true` sets it apart from lines that arrive.
  ServerPorts::receiveMess(Value::object({{"chat_con", line.txt},
                                          {"nick_name", line.privateName},
                                          {"chat_type", "private"},
                                          {"face_ids", line.faceIds},
                                          {"face_indexs", line.faceIndexs}}),
                           true);
  return true;
}

void NetSocket::handleFrame(ByteView bytes) {
  const auto frame = PushFrame::read(bytes);
  if (!frame) return;  // A frame that is shorter than its fields is dropped.
  if (frame->message) handleMessage(*frame->message);
  if (frame->chatError) showChatError(*frame->chatError);
}

void NetSocket::handleMessage(const PushFrame::Message& line) {
  const Value& message = line.payload;
  // Name and id must both match, so a player called "SYS" under another id is treated as chat.
  // This comes before the muting, so system messages still get through during a burst.
  if (line.name == "SYS" && line.senderId == kSystemSenderId) return handleSystemMessage(line.label, message);
  if (dropsInBurst_ >= kDropsThatMuteChat) {
    // The first muted line of a burst brings the notice; the later ones are dropped silently.
    if (!std::exchange(toldOfLostChat_, true)) ServerPorts::appendLocalSys(Lan::t(kTextChatLost));
    return;
  }
  ServerPorts::receiveMess(Value::object({{"chat_type", channelName(line.channel)},
                                          {"user_id", line.senderId},
                                          {"user_sex", line.sex},
                                          {"nick_name", line.name},
                                          {"label_name", line.label},
                                          {"chat_con", message["txt"]},
                                          {"face_ids", message["faceIds"]},
                                          {"face_indexs", message["faceIndexs"]},
                                          {"level", line.level}}),
                           false);
}

void NetSocket::handleSystemMessage(const std::string& label, const Value& message) {
  // "SYS_MSG" is shown as a chat line and "USER_MSG" becomes a command; a message with another
  // label has no effect.
  if (label == "SYS_MSG") ServerPorts::receiveMess(message, false);
  if (label != "USER_MSG") return;
  NetSocketEvent event;
  event.command = message["cmd"].toString();
  // Listeners get the whole message, "cmd" included, and not a part of it.
  event.content = message;
  dispatch(SYSTEM_USER_MSG_EVENT, event);
}
