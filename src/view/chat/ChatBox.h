// The chat window: shows the store's lines by channel, and checks and sends what the player writes. It lasts for the
// whole run; closing only takes it off the stage.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/tb/item/MatterTb.h"
#include "ui/base/RSprite.h"
#include "view/chat/ChatChannel.h"
#include "view/chat/window/PartnerBar.h"

class ChatItem;
class ChatShow;
class VoiceRecorder;

class ChatBox : public RSprite {
 public:
  static ChatBox& getInstance() { return singleton<ChatBox>(); }
  ChatBox();

  // Opens on the world channel. Features open it through GameScene::showChat.
  void show(Sprite& host);
  void close();
  bool isOpen() const { return parent() != nullptr; }
  // Forgets the partners and the unsent text, for another player.
  void reset();

  void channelHandle(ChatChannel channel, bool refresh = false);
  // Starts a private chat.
  void privatelyUser(const std::string& name, int uid);
  // Counts one unread message from that player.
  void privatelyAddUser(const std::string& name, int uid);

  // Posts a link to an item in the current channel.
  void showItem(int id, const std::string& name, int refineID, const std::optional<MatterTb::Gems>& gem,
                const std::vector<int>& xilianIdList, int suffix);
  // Sends a world message at once, unchecked and unfiltered.
  static void publicChat(const std::string& text);
  // Queues server markup on the notice bar.
  static void notice(const std::string& text);
  // Whether a line holds the code that switches the client's hidden mode; such a line is never sent, by any chat.
  static bool hasHiddenModeCode(const std::string& text);

  void append(const Ref<ChatItem>& line);
  void appendSys(const std::string& html);
  // A notice for the open window alone, such as why a message was refused.
  void appendLocalSys(const std::string& text);
  void flushWithArray(const std::vector<Ref<ChatItem>>& lines);

  // The voice line that was last asked to play. The kit's bridge clears it when playback ends.
  Ref<ChatItem> TalkChatItem;

 private:
  void send(const Action& onSent = {});
  // Says why not, where there is something to say.
  bool maySend(const std::string& text);
  bool sentWithin(Duration time) const;
  void findPartnerAndSend(const Action& onSent);
  void pressVoiceButton();

  Ref<ChatShow> frame_;
  Ref<VoiceRecorder> recorder_;
  ChatChannel channel_ = ChatChannel::World;
  ChatPartner partner_;
  std::optional<Duration> lastSend_;
  int appended_ = 0;
};
