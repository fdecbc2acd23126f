// The chat's channels, and what a player says on one.
#pragma once

#include <string>

// The window shows every line on its world channel.
enum class ChatChannel { World, Alliance, Private };

struct ChatRecord {
  int user_id = 0;  // 0 for the system.
  std::string nick_name;
  std::string label_name;  // A title of the sender's, or "GM".
  std::string chat_con;
};
