/*
 * Blinks by running alpha between 0 and 1: one pass and four repeats, an odd number, so the line
 * ends lit.
 */
#include "view/scene/supersuit/jingpo/RongluLine.h"

#include "platform/tween/Tween.h"

namespace {

constexpr Duration kBlink = 200ms;
constexpr int kRepeats = 4;

}  // namespace

void RongluLine::show() {
  setVisible(true);
  setAlpha(0);
  blink_ = tween(*this, kBlink, {.alpha = 1}, {.repeat = kRepeats, .yoyo = true});
}

void RongluLine::hide() {
  blink_.cancel();
  setVisible(false);
}
