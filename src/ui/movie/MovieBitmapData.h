// A frame movie of a plain list of pictures, one to each frame of the stage.
#pragma once

#include <vector>

#include "ui/movie/MovieBasic.h"

class BitmapData;

class MovieBitmapData : public MovieBasic {
 public:
  // With `clear`, the finished movie disposes itself.
  explicit MovieBitmapData(std::vector<Ref<BitmapData>> frames, double x = 0, double y = 0, int repeat = 1,
                           Action onFinish = {}, bool play = true, bool clear = true);
};
