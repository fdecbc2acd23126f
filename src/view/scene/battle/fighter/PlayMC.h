// A picture that plays a sequence of frames at the replay speed. It raises Events::kChange when its hit frame shows,
// and Events::kComplete after the last frame, which stays.
#pragma once

#include "platform/texture/Image.h"

class PlayMC : public Image {
 public:
  using Frames = std::vector<Ref<Texture>>;

  // Each frame lasts `speedFactor` ticks of the replay.
  explicit PlayMC(int speedFactor = 1) : speedFactor_(speedFactor) {}

  void play(Frames frames, int hitFrame = -1) { start(std::move(frames), false, hitFrame); }
  void loop(Frames frames) { start(std::move(frames), true, -1); }
  // Plays, then leaves its parent.
  void playAndDrop(Frames frames, int hitFrame = -1);
  // Shows nothing until the next sequence.
  void stop();

 private:
  void start(Frames frames, bool loops, int hitFrame);
  void tick();
  void showFrame(Ref<Texture> frame);

  const int speedFactor_;
  Frames frames_;
  bool loops_ = false;
  int hitFrame_ = -1;
  int nextFrame_ = 0;
  int waited_ = 0;
  UniqueHandle ticking_;
};
