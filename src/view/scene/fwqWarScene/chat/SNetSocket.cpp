/*
 * Keeps a framed TCP connection alive and translates between chat values and push frames. open
 * wires a new TcpSocket: on connecting it logs in, arriving bytes go through the splitter to
 * handleFrame, and a close or an error schedules another open. handleFrame dispatches system
 * messages as events and hands player lines to onLine_. closes_ counts the closes of a run and
 * decides both when player lines are muted and when retrying stops.
 */
#include "view/scene/fwqWarScene/chat/SNetSocket.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/ISceneFrame.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "platform/data/ByteWriter.h"
#include "platform/data/Json.h"
#include "platform/io/TcpSocket.h"
#include "server/NetSocket.h"
#include "server/PushFrame.h"
#include "ui/alert/RAlert.h"

namespace {

constexpr uint8_t kLogin = 1, kLoginType = 1;
constexpr uint8_t kChat = 2, kChatType = 16;
constexpr uint8_t kWorld = 64;
constexpr uint32_t kSystemSender = 1;
constexpr auto kReconnectDelay = 1s;
constexpr auto kRunWindow = 30s;
constexpr int kStaff = 4, kMentor = 5;
constexpr uint32_t kMentorLabel = 1045;

// Cut at 20 bytes, also inside a character, and padded with zero bytes.
std::string fixed(std::string text) {
  // A name of 30 bytes keeps its first 20; one of 5 bytes gets 15 zero bytes after it, so the
  // fields behind it keep their place in the frame.
  text.resize(PushFrame::kTextFieldSize);
  return text;
}

std::string senderLabel(const UserDataManager& player) {
  if (player.userStatus == kStaff) return "GM";
  return player.userStatus == kMentor ? Lan::t(kMentorLabel) : player.achievementName;
}

}  // namespace

void SNetSocket::connect(const std::string& host, int port) {
  host_ = host;
  port_ = port;
  open();
}

void SNetSocket::open() {
  // open also runs when a retry falls due, so a pending retry and the former socket are cleared
  // first; otherwise two connections could run side by side.
  reconnect_.cancel();
  dropSocket();
  socket_ = make<TcpSocket>();
  // Runs on each new connection, so a reconnect logs in again with the chatUID held at that time.
  listen(socket_, TcpSocket::kConnect,
         [this] { write(kLogin, kLoginType, ByteWriter(Endian::Little).u32(chatUID).data()); });
  listen(socket_, TcpSocket::kData, [this](const Bytes& bytes) {
    // One delivery of bytes may complete several frames or none; the splitter keeps the unfinished
    // rest for the next.
    for (const Bytes& frame : splitter_.feed(bytes)) Loop::turn([&] { handleFrame(frame); });
  });
  listen(socket_, TcpSocket::kClose, [this] { onClosed(); });
  // A refused connection is tried again a second later, without a limit.
  listen(socket_, TcpSocket::kError, [this] { reconnect_ = after(kReconnectDelay, [this] { open(); }); });
  socket_->connect(host_, port_);
}

void SNetSocket::dropSocket() {
  // The member is emptied before the socket is disposed of, so code that runs during disposal
  // already finds no connection.
  if (socket_) std::exchange(socket_, nullptr)->dispose();
  // Half a frame from the old connection must not be joined to the first bytes of the new one.
  splitter_.reset();
}

void SNetSocket::connectClose() {
  // Both timers go as well as the socket: a pending reconnect would otherwise open the connection
  // again after it was ended.
  runReset_.cancel();
  reconnect_.cancel();
  dropSocket();
}

bool SNetSocket::connected() const { return socket_ && socket_->connected(); }

bool SNetSocket::write(uint8_t command, uint8_t type, ByteView body) {
  ByteWriter frame(Endian::Little);
  // The length in front counts the header as well as the body.
  frame.u32(FrameSplitter::kHeaderSize + body.size()).u8(command).u8(type).bytes(body);
  return connected() && socket_->write(frame.data());
}

void SNetSocket::sendChatMassgae(const Value& message) {
  const UserDataManager& player = UserDataManager::getInstance();
  ByteWriter body(Endian::Little);
  body.u32(chatUID).u8(static_cast<uint8_t>(player.sex)).text(fixed(player.name)).text(fixed(senderLabel(player)));
  body.u8(kWorld).u32(0).utf(Json::stringify(message));
  write(kChat, kChatType, body.data());  // A line that cannot go out is lost.
}

void SNetSocket::onClosed() {
  dropSocket();
  runReset_.cancel();
  reconnect_.cancel();
  // The count is tested before it is raised, so the close that finds 10 is still retried and
  // leaves 11. The next one resets the count, schedules no retry and shows the alert.
  if (closes_ > kMostDropsRetried) {
    closes_ = 0;
    RAlert::forceShow(Lan::t(Lan::kNetworkError) + " (socket)", [] { GameManager::game->fun_log_out(); });
    return;
  }
  ++closes_;
  // Each retried close starts the 30 seconds anew, so closes 20 seconds apart keep adding up,
  // while one that comes 40 seconds after the last starts again from zero.
  runReset_ = after(kRunWindow, [this] { closes_ = 0; });
  reconnect_ = after(kReconnectDelay, [this] { open(); });
}

void SNetSocket::handleFrame(ByteView bytes) {
  const auto frame = PushFrame::read(bytes);
  if (!frame || !frame->message) return;
  const PushFrame::Message& line = *frame->message;
  const Value& text = line.payload;
  // Handled ahead of the muting check, so system messages still get through while player lines are
  // dropped. The name alone is not enough: the sender's id must match too.
  if (line.name == "SYS" && line.senderId == kSystemSender) {
    if (line.label != "USER_MSG" || !text.isObject()) return;
    NetSocketEvent event;
    event.command = text["cmd"].toString();
    event.content = text;
    dispatch(NetSocket::SYSTEM_USER_MSG_EVENT, event);
    return;
  }
  // While the connection keeps failing, lines are dropped.
  if (closes_ >= kDropsThatMuteChat || !text.isObject()) return;
  // Sender id, sex, name, label and level come from the frame itself; the rest comes from the
  // payload that the sender's client built in ChatAction::message, whose "txt" becomes "chat_con"
  // here.
  onLine_(Value::object({{"user_id", line.senderId},
                         {"user_sex", line.sex},
                         {"nick_name", line.name},
                         {"label_name", line.label},
                         {"chat_con", text["txt"]},
                         {"level", line.level},
                         {"serverName", text["serverName"]},
                         {"user_level", text["user_level"]},
                         {"power", text["power"]},
                         {"user_title", text["user_title"]},
                         {"war_title", text["war_title"]},
                         {"flower_title", text["flower_title"]},
                         {"groupID", text["groupID"]}}));
}

void SNetSocket::dispose() {
  connectClose();
  Object::dispose();
  onLine_ = nullptr;
}
