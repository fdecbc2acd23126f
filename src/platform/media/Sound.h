// An MP3 sound in memory. SoundChannel plays it.
#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Time.h"
#include "platform/data/Bytes.h"

class Sound : public RefCounted {
 public:
  // Empty when the bytes hold no MP3 frame. The name, as a rule the path, is for those who observe what is played.
  static Ref<Sound> fromBytes(std::string name, Bytes mp3);

  Sound(std::string name, Bytes mp3, Duration length);

  const std::string& name() const { return name_; }
  const Bytes& bytes() const { return bytes_; }
  Duration length() const { return length_; }

 private:
  std::string name_;
  Bytes bytes_;
  Duration length_;
};
