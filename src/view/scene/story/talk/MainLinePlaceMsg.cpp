/*
 * Plays the place name as one timed sequence over a dimmed window: two tweens of the same box, the
 * second held back by a delay, and then removal and the callback.
 */
#include "view/scene/story/talk/MainLinePlaceMsg.h"

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "platform/tween/Tween.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 40;
constexpr int kRise = 20;
constexpr auto kMoveTime = 0.5s;
constexpr auto kHoldTime = 1s;

}  // namespace

MainLinePlaceMsg::MainLinePlaceMsg(const std::string& placeName, Action onEnd) : RSprite(true) {
  graphics().fillRect({0, 0, GameManager::windowsWidth, GameManager::windowsHeight}, 0, 0.2);
  const Point home{(GameManager::windowsWidth - kWidth) / 2, (GameManager::windowsHeight - kHeight) / 2 - kRise};
  const auto box = addAt<RSprite>(home + Point(0, kRise));
  box->addImage({}, "assets/images/ui/mainLine/bg_place.swf");
  box->addLabel({}, placeName, {.color = ColorManager::TXT_COLOR_WHITE, .size = 30})
      ->centerOn({kWidth / 2, kHeight / 2});
  box->setAlpha(0);

  const auto end = [this, onEnd = std::move(onEnd)] {
    // Copied to the stack first, because discard() may free the closure that holds onEnd.
    const Action next = onEnd;
    discard();
    next();
  };
  tween(box, kMoveTime, {.y = home.y, .alpha = 1});
  // Starts at 0.5 + 1 = 1.5 s and ends at 2 s. The box has climbed 20 pixels to its home by then
  // and climbs 20 more while it fades.
  tween(box, kMoveTime, {.y = home.y - kRise, .alpha = 0}, {.delay = kMoveTime + kHoldTime, .onComplete = end});
}
