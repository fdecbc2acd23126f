/*
 * Fades a text in over a black screen, holds it, and ends in one of two ways, which differ in
 * whether the callback runs before or after the curtain is gone.
 */
#include "view/scene/story/talk/StoryCurtain.h"

#include "core/ColorManager.h"
#include "core/StageArea.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tween.h"

namespace {

constexpr auto kTextTime = 1s;
constexpr auto kHoldBeforeFade = 1s;
constexpr auto kHoldBeforeCut = 1.5s;
constexpr auto kExitTime = 0.5s;

}  // namespace

StoryCurtain::StoryCurtain(const std::string& html, Exit exit, Action onEnd) : RSprite(true) {
  const Rect screen = StageArea::whole();
  graphics().fillRect(screen, 0);
  const auto text = addChild(RTextField::initBmpTextField(0, 0, html, ColorManager::TXT_COLOR_WHITE, 36));
  text->centerOn(screen.center());
  text->setAlpha(0);
  tween(text, kTextTime, {.alpha = 1});

  if (exit == Exit::Cut) {
    // The callback runs at 1 + 1.5 = 2.5 s and the curtain goes at 3 s, so what follows has half a
    // second to build itself behind it.
    after(kTextTime + kHoldBeforeCut, std::move(onEnd));
    after(kTextTime + kHoldBeforeCut + kExitTime, [this] { discard(); });
    return;
  }
  const auto end = [this, onEnd = std::move(onEnd)] {
    // Taken out of the closure first, because discard() may free the closure along with its tween.
    const Action next = onEnd;
    discard();
    next();
  };
  tween(*this, kExitTime, {.alpha = 0}, {.delay = kTextTime + kHoldBeforeFade, .onComplete = end});
}
