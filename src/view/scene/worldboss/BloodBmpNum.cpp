/*
 * Places a digit sprite with its bottom centre on the given point and lets one tween lift it, fade
 * it and at the end discard it.
 */
#include "view/scene/worldboss/BloodBmpNum.h"

#include <cmath>

#include "ui/digits/SNumFont.h"

Ref<BloodBmpNum> BloodBmpNum::rise(const std::string& text, Arg<CBigImages> font, Sprite& holder, Point from) {
  const auto number = make<BloodBmpNum>(text, font);
  // A number 41 wide and 20 high put at (190, 10) gets its corner at (170, -10).
  const Point at = from - Point(std::floor(number->width() / 2), number->height());
  holder.addChild(number, at);
  number->tween(*number, 1s, {.y = at.y - kRise, .alpha = 0},
                {.ease = Ease::SineInOut, .onComplete = [number = number.get()] {
                   number->setVisible(false);
                   number->discard();
                 }});
  return number;
}

BloodBmpNum::BloodBmpNum(const std::string& text, Arg<CBigImages> font) { add<SNumFont>(text, font); }
