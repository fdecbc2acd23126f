// The chat store: turns what the push socket delivers into lines, keeps the latest of each channel, and hands new ones
// to the window and the strip.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/Value.h"
#include "view/chat/ChatChannel.h"
#include "view/chat/ChatItem.h"

class ChatData {
 public:
  using Lines = std::vector<Ref<ChatItem>>;

  static ChatData& getInstance() { return singleton<ChatData>(); }
  ChatData();

  // The html of the player's sword-trial title; empty for none.
  static std::string userTitle(int uid);

  // Takes the title holders from the login answer. Another player than the last starts with an empty chat.
  void onLogin(const Value& answer);

  // A player's record or a system command. `isDisplayForSelf` marks the echo of a private message sent from here.
  void receiveMess(const Value& record, bool isDisplayForSelf = false);
  // A system line that is not stored.
  void receiveSysMsg(const std::string& text, bool isNeedChannelName = true);
  void addTalk(const TalkChatData& talk);

  ChatChannel currShowChannel() const { return shownChannel_; }
  // Refills the window.
  void setCurrShowChannel(ChatChannel channel);
  const Lines& lines(ChatChannel channel) const { return lists_[static_cast<int>(channel)]; }

  // 0 for a name that has not been seen.
  int idOf(const std::string& name) const;
  std::map<std::string, int> nameToIdDic;

  static inline Value huashan;          // The holders of the sword-trial titles: a list of {uid, group}.
  static inline int sendFlowerID = -1;  // The flower king.

 private:
  Lines& list(ChatChannel channel) { return lists_[static_cast<int>(channel)]; }
  void runCommand(const Value& record);
  void addNotice(const std::string& content);
  // Whether the line is to be shown. Counts a private one as unread.
  bool admit(ChatChannel channel, const ChatRecord& sender, bool isOwn);
  void store(ChatChannel channel, const Ref<ChatItem>& line);

  Lines lists_[3];  // By channel, oldest first. The world's holds every line.
  Lines systemLines_;
  ChatChannel shownChannel_ = ChatChannel::World;
  std::string owner_;  // The player and server whose chat this is.
};
