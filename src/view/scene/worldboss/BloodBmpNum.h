// A damage number of the world boss's digit font that rises 100 pixels from where it is put and fades out in a second,
// then goes:
//
//   BloodBmpNum::rise("-1200", scene.fontBigImages(), *this, {x, y});
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class CBigImages;

class BloodBmpNum : public RSprite {
 public:
  static constexpr double kRise = 100;

  // Its bottom centre starts at `from`.
  static Ref<BloodBmpNum> rise(const std::string& text, Arg<CBigImages> font, Sprite& holder, Point from);

  BloodBmpNum(const std::string& text, Arg<CBigImages> font);
};
