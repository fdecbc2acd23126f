// The voice-chat kit that an edition may install in ConfigManager::talkChat.
#pragma once

#include <string>

// A voice message in the chat, which the kit drives while it plays.
class IVoiceLine {
 public:
  virtual ~IVoiceLine() = default;
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual void setResPath(const std::string& path) = 0;
};

class ITalkChat {
 public:
  virtual ~ITalkChat() = default;

  virtual void init() = 0;
  virtual void enterRoom(int roomId) = 0;
  virtual void logout() = 0;
  virtual void login() = 0;
  virtual void play(const std::string& voiceId, const std::string& path, IVoiceLine& line) = 0;
  virtual void stop() = 0;
  // Records for a channel until `stopTalk`, which sends the message.
  virtual void Talk(const std::string& channel) = 0;
  virtual void stopTalk() = 0;
  virtual bool isLogin() const = 0;
  // The room that the next `login` joins.
  virtual void setCurrentRoomID(int roomId) = 0;
};
