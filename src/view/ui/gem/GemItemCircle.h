// A gem's picture in a circle of 54 pixels, loaded by path through the shared cache.
#pragma once

#include "ui/base/RSprite.h"

class CSpriteImageCache;

class GemItemCircle : public RSprite {
 public:
  static constexpr double kSide = 54;
  static constexpr double kRadius = 26;

  GemItemCircle();

  // An empty path hides the picture; the same path again is not loaded again.
  void update(const std::string& path);
  const std::string& path() const { return path_; }

 private:
  Ref<CSpriteImageCache> picture_;
  std::string path_;
};
