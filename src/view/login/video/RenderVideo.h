// Plays a video file and calls back at its end. The subclasses choose where the picture goes.
#pragma once

#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class Sprite;
class Video;

class RenderVideo : public Object {
 public:
  // Stops what was playing. A file that cannot be played counts as one that has ended.
  void play(const std::string& fileName, Action onEnd);
  // Calls nothing.
  void stop();
  void dispose() override;

 protected:
  // `area` is in device pixels.
  RenderVideo(Sprite& layer, Rect area) : layer_(layer), area_(area) {}

 private:
  Sprite& layer_;
  const Rect area_;
  Weak<Video> video_;
};

// Beneath all else on the classic display.
class Render2DVideo : public RenderVideo {
 public:
  explicit Render2DVideo(Rect area);
};

// On the GPU layer.
class Render3DVideo : public RenderVideo {
 public:
  explicit Render3DVideo(Rect area);
};
