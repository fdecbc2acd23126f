// Frames that pile up: it reveals them one after another up to a frame, hides them back down to one, or cycles.
#pragma once

#include "gpu/base/CSprite3D.h"

class CTextureAtlas;

class CSequenceMap : public CSprite3D {
 public:
  static constexpr int kLastFrame = -1;
  static constexpr int kCycle = -2;  // One frame at a time, until `stop`.

  using CSprite3D::CSprite3D;
  void dispose() override;

  // Takes the frames of a loaded sheet whose names begin with `key`. `onStop` runs one period after a play's last
  // change.
  void addCTextureAtlas(Arg<CTextureAtlas> atlas, const std::string& key = {}, Action onStop = {});

  // Frames count from 1; frame 0 shows nothing.
  void play(int stopFrame = kLastFrame);
  void stop() { timer_.cancel(); }
  // A running play goes on from the new frame.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame, int stopFrame = kLastFrame);

  int currentFrame() const { return current_; }
  int totalCurrentFrame() const { return static_cast<int>(images_.size()); }

  Duration startSpeed = 20ms;  // The time of one frame.

 private:
  void setShown(int frame, bool shown);
  void cycle();
  void advance();

  std::vector<Ref<Image>> images_;
  Action onStop_;
  int current_ = 0;
  int stopFrame_ = 0;
  int cycleFrame_ = 0;  // The one that the cycle showed last.
  bool backward_ = false;
  UniqueHandle timer_;
};
