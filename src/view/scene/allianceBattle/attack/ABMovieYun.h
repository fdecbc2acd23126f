// The band of clouds that drifts leftwards across the lower part of the battle map. Clouds that leave the screen wait
// in a pool for their next crossing.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class Bitmap;
class CBigImages;

class ABMovieYun : public RSprite {
 public:
  // A new cloud comes when none is moving, or by this chance in a thousand on each frame.
  static constexpr int kChance = 10;

  ABMovieYun();
  void dispose() override;

  int moving() const { return static_cast<int>(clouds_.size()); }

 private:
  struct Yun {
    Ref<Bitmap> image;
    int speed = 0;  // Whole pixels a frame.
  };

  void frame();
  void addCloud();

  Ref<CBigImages> sheet_;
  std::vector<Yun> clouds_;
  std::vector<Yun> pool_;
};
