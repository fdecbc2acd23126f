// The reminder that bobs over a city on the battle map: the holder's alliance badge over a city of the player's
// alliance, a generic sign over a contested city of another.
#pragma once

#include "ui/base/RSprite.h"

class CBigImages;
class PJumpUpDown;
class PSwfBitmap;

class ABMapCityTipsMovie : public RSprite {
 public:
  static constexpr int kHidden = -1, kGeneric = 0;

  // `at` is the point it bobs about.
  ABMapCityTipsMovie(Ref<CBigImages> sheet, Point at);

  // kHidden, kGeneric, or an alliance level, whose badge it shows.
  void update(int mode);
  int mode() const { return mode_; }

 private:
  Ref<CBigImages> sheet_;
  Ref<RSprite> content_;
  Ref<PJumpUpDown> bob_;
  int mode_ = kHidden;
};
