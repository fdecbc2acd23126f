// The bun shop's game-over picture: it lands from three times its size, and after a moment its owner goes on.
#pragma once

#include "gpu/base/CSprite3D.h"

class Texture;

namespace baozipu {

class TimeoutEffect : public CSprite3D {
 public:
  static constexpr Duration kShown = 1500ms;

  // Adds the picture to the holder, centred at (x, y).
  static Ref<TimeoutEffect> play(Ref<Texture> image, CSprite3D& holder, double x, double y, Action onOver);

  TimeoutEffect(Ref<Texture> image, Action onOver);
};

}  // namespace baozipu
