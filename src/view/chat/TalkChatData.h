// A voice message, as the voice-chat kit hands it to the chat store.
#pragma once

#include <string>

#include "view/chat/ChatChannel.h"

struct TalkChatData {
  ChatRecord getObj() const { return {.user_id = userID, .nick_name = userName}; }

  std::string userName;
  int userID = 0;
  std::string VoiceID;
  std::string extraInfo;  // "world", "private|" and the addressee's id, or "tongmeng|" and the alliance's.
  int duration = 0;       // In milliseconds.
  std::string resPath;    // Where the kit keeps the recording.
};
