// A named sheet effect. All copies of one effect share its sheet through the cache.
#pragma once

#include "ui/movie/MovieBigImages.h"

class MovieBigImagesTexiao : public MovieBigImages {
 public:
  explicit MovieBigImagesTexiao(const std::string& name, double x = 0, double y = 0, int repeat = 1,
                                Action onFinish = {}, bool play = true, bool clear = true);
};
