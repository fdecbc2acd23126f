#include "view/guide/GuideOverlay.h"

#include "platform/display/Stage.h"

namespace {

constexpr Duration kFade = 0.5s;

}  // namespace

GuideOverlay::GuideOverlay(Action onClosed) : RSprite(true), onClosed_(std::move(onClosed)) { setAlpha(0); }

void GuideOverlay::fadeIn(Action then) { tween(this, kFade, {.alpha = 1}, {.onComplete = std::move(then)}); }

void GuideOverlay::awaitTap() {
  tap_ = listen(Stage::get(), Mouse::kClick, [this] { close(); });
}

void GuideOverlay::close() {
  if (!tap_.active()) return;
  tap_.cancel();
  tween(this, kFade, {.alpha = 0}, {.onComplete = [this] {
          discard();
          onClosed_();
        }});
}
