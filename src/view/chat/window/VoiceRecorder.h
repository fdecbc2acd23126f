// Hold-to-talk: records through the edition's voice-chat kit until the finger lifts, with an animation over the game.
#pragma once

#include <string>

#include "platform/base/Object.h"

class RSprite;

class VoiceRecorder : public Object {
 public:
  // For a while after each recording.
  bool isLocked() const { return lock_.active(); }

  // `place` comes back with the message as TalkChatData::extraInfo.
  void startTalk(const std::string& place);
  void overTalk();

 private:
  Ref<RSprite> animation_;
  UniqueHandle release_;
  UniqueHandle lock_;
};
