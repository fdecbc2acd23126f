// One wash star: dim, lit, or lit with a shine.
#pragma once

#include "ui/base/RSprite.h"

class CMovieBigImagesTexiao;
class CSpriteImageCache;

class Star3 : public RSprite {
 public:
  enum Status { kDim, kLit, kShining };

  Star3();

  // The shine starts after `delay`. Any other status empties the star.
  void update(int status = kDim, Duration delay = {});

 private:
  Ref<CSpriteImageCache> picture_;
  Ref<CMovieBigImagesTexiao> shine_;
  UniqueHandle pendingShine_;
};
