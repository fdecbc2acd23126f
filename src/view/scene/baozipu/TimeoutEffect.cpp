/*
 * Shrinks a picture onto its place in 0.75 seconds, then removes itself at 1.5 seconds and calls
 * its owner.
 */
#include "view/scene/baozipu/TimeoutEffect.h"

#include "gpu/image/CImageTextture3D.h"
#include "platform/tween/Tween.h"

namespace baozipu {
namespace {

constexpr double kFromScale = 3;
constexpr Duration kLanding = 0.75s;

}  // namespace

Ref<TimeoutEffect> TimeoutEffect::play(Ref<Texture> image, CSprite3D& holder, double x, double y, Action onOver) {
  return holder.addAt<TimeoutEffect>({x, y}, std::move(image), std::move(onOver));
}

TimeoutEffect::TimeoutEffect(Ref<Texture> image, Action onOver) : CSprite3D(false) {
  const auto picture = add<CImageTextture3D>(std::move(image));
  picture->centerPivot();
  setScale(kFromScale);
  tween(*this, kLanding, {.scale = 1}, {.ease = Ease::BackOut});
  after(kShown, [this, onOver = std::move(onOver)] {
    // discard may destroy the closure that holds onOver, so a local copy is kept for the call
    // after it.
    const Action over = onOver;
    discard();
    if (over) over();
  });
}

}  // namespace baozipu
