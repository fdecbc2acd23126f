// What the media plug-in offers. The plug-in is loaded on first use, so start-up does not pay for the codecs.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/Time.h"
#include "platform/data/Bytes.h"

class QImage;

// Plays for as long as it lives.
class MediaPlayback {
 public:
  virtual ~MediaPlayback() = default;
  virtual void setVolume(double volume) = 0;
};

class MediaBackend {
 public:
  struct VideoHandlers {
    std::function<void(const QImage&)> frame;
    std::function<void(bool reachedEnd)> over;
  };

  // Null when the plug-in cannot be loaded.
  static MediaBackend* instance();

  virtual ~MediaBackend() = default;
  // Null when there is no sound device.
  virtual std::unique_ptr<MediaPlayback> playSound(ByteView mp3, int plays, Duration start) = 0;
  virtual std::unique_ptr<MediaPlayback> playVideo(const std::string& path, VideoHandlers handlers) = 0;
};

extern "C" MediaBackend* createMediaBackend();
