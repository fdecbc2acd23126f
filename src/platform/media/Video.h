// Shows a video file, stretched over a box. Under the stepped clock nothing is decoded; a test raises the end itself.
#pragma once

#include "platform/display/DisplayObject.h"

class BitmapData;

class Video : public DisplayObject {
 public:
  // The file is missing or cannot be played. One that plays to its end raises Events::kComplete.
  static constexpr EventType<> kError{"video_error"};

  Video(double width, double height) : box_(0, 0, width, height) {}

  void play(const std::string& path);  // Stops what was playing.
  void stop() { playback_.cancel(); }  // Raises nothing; the last picture stays.
  bool isPlaying() const { return playback_.active(); }

  Rect contentBounds() const override { return box_; }
  void paint(Canvas& canvas) const override;
  std::string imageName() const override { return path_; }

 private:
  Rect box_;
  std::string path_;
  Ref<BitmapData> picture_;
  UniqueHandle playback_;
};
