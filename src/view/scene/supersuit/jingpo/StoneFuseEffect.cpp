/*
 * Attaches the picture to the holder at its start, then tweens place and scale together; both
 * points are in the holder's coordinates.
 */
#include "view/scene/supersuit/jingpo/StoneFuseEffect.h"

#include "platform/tween/Tween.h"

namespace {

constexpr Duration kFlight = 1s;
constexpr double kEndScale = 0.5;

}  // namespace

StoneFuseEffect::StoneFuseEffect(Sprite& holder, const std::string& url, Point from, Point to) : CImage3DCache(url) {
  setMouseEnabled(false);
  setPosition(from);
  holder.addChild(*this);
  tween(*this, kFlight, {.x = to.x, .y = to.y, .scale = kEndScale},
        {.ease = Ease::CubicOut, .onComplete = [this] { discard(); }});
}
