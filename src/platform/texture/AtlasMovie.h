// Plays a run of textures at a steady rate. It raises Events::kComplete each time the last frame has had its time.
#pragma once

#include <vector>

#include "platform/texture/Image.h"

class AtlasMovie : public Image {
 public:
  // It begins stopped on frame 0, and loops.
  explicit AtlasMovie(std::vector<Ref<Texture>> frames, double framesPerSecond = 12);
  void dispose() override;

  int numFrames() const { return static_cast<int>(frames_.size()); }
  int currentFrame() const { return current_; }
  // A frame beyond either end means that end.
  void setCurrentFrame(int frame);
  void setLoop(bool loop) { loop_ = loop; }
  void setFrameRate(double framesPerSecond);

  bool isPlaying() const { return timer_.active(); }
  void play();
  void pause() { timer_.cancel(); }
  // Pauses and goes back to frame 0.
  void stop();

 private:
  void advance();

  std::vector<Ref<Texture>> frames_;
  double frameRate_;
  int current_ = 0;
  bool loop_ = true;
  UniqueHandle timer_;
};
