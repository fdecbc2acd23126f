/*
 * Dresses outgoing chat lines in the player's details and filters incoming records by group,
 * around one SNetSocket. connect makes the socket with receviceMsg as its line callback;
 * sendRequest passes a typed line through message and on to the socket, and a record that passes
 * the group check goes to the receiver. Without a receiver the record is dropped.
 */
#include "view/scene/fwqWarScene/chat/ChatAction.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "view/chat/ChatData.h"
#include "view/scene/fwqWarScene/chat/SNetSocket.h"

namespace {

constexpr uint32_t kChampionText = 12032, kSecondChampionText = 12033, kFlowerKingText = 41119;

Ref<ChatAction>& instance() {
  static Ref<ChatAction> kept;
  return kept;
}

std::string honour(uint32_t text) { return "<font color='#ffea00'>[" + Lan::t(text) + "]</font>"; }

}  // namespace

ChatAction& ChatAction::getInstance() {
  if (!instance()) instance() = make<ChatAction>();
  return *instance();
}

void ChatAction::connect(const std::string& host, int port, int serverUID, int chatUID, int groupID) {
  // close leaves socket_ set, so a connect after it still stops here; dispose is what clears the
  // way for another connection.
  if (socket_) return;
  socket_ = make<SNetSocket>([this](const Value& record) { receviceMsg(record); });
  // Set before connecting, because the socket builds its login frame from chatUID once the
  // connection stands.
  socket_->chatUID = static_cast<uint32_t>(chatUID);
  serverUID_ = serverUID;
  socket_->connect(host, port);
  groupID_ = groupID;
}

bool ChatAction::hasConnected() const { return socket_ && socket_->connected(); }

std::string ChatAction::userTitle(int uid) { return ChatData::userTitle(uid); }

Value ChatAction::message(const std::string& msg) const {
  const UserDataManager& player = UserDataManager::getInstance();
  const int uid = player.uid;
  std::string war;
  // At most one war title: a player whose uid matches both ids gets the first, and one who matches
  // neither sends an empty string.
  if (player.kfz_champion_uid == uid) {
    war = honour(kChampionText);
  } else if (player.kfz_champion_uid_2 == uid) {
    war = honour(kSecondChampionText);
  }
  return Value::object({{"txt", msg},
                        {"serverUID", serverUID_},
                        {"war_title", war},
                        {"flower_title", ChatData::sendFlowerID == uid ? honour(kFlowerKingText) : ""},
                        {"user_title", userTitle(uid)},
                        {"serverName", player.server_name},
                        {"user_level", player.level},
                        {"power", player.teamPower},
                        {"groupID", groupID_}});
}

void ChatAction::sendRequest(const std::string& msg) {
  if (socket_) socket_->sendChatMassgae(message(msg));
}

void ChatAction::receviceMsg(const Value& record) {
  // Only the player's own server group; a line without a group is no one's.
  if (!record.isObject()) return;
  const Value& group = record["groupID"];
  // A missing group is turned away before the conversion to a number, so it cannot pass for 0,
  // which groupID_ holds until connect.
  if (group.isNull() || group.isUndefined() || group.toNumber() != groupID_) return;
  if (receiver_) receiver_(record);
}

void ChatAction::close() {
  if (socket_) socket_->connectClose();
}

void ChatAction::dispose() {
  close();
  if (socket_) socket_->dispose();
  socket_ = nullptr;
  receiver_ = nullptr;
  Object::dispose();
  // Last, because the static may hold the final reference and free this object.
  if (instance().get() == this) instance() = nullptr;
}
