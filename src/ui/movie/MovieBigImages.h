// A frame movie of the regions of an image sheet that share a prefix, at 12 frames a second.
#pragma once

#include <string>

#include "ui/movie/MovieBasic.h"

class CBigImages;

class MovieBigImages : public MovieBasic {
 public:
  // The sheet must be one of frame data, and may still be loading. With `clear`, the finished movie disposes itself.
  MovieBigImages(Ref<CBigImages> sheet, std::string prefix, double x = 0, double y = 0, int repeat = 1,
                 Action onFinish = {}, bool play = true, bool clear = true, bool showCenter = false);

  void play() override;
  void stop() override;
  // Plays the frames of another prefix.
  void setPrefix(std::string prefix);

 private:
  Ref<CBigImages> sheet_;
  std::string prefix_;
  UniqueHandle waitForSheet_;
};
