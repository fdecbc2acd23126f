/*
 * Shows two pictures of different widths and slides them at different speeds for depth. The
 * constructor loads both and then calls `onLoaded`; `cameraX` moves the layers, and the actors,
 * who are handed in and not added here, go with the near one.
 */
#include "view/scene/story/script/ScriptBG.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "platform/data/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/tween/Tween.h"
#include "ui/loaders/queue/PSWFQueueListLoader.h"
#include "ui/scroll/ScrollAxes.h"
#include "view/scene/story/StoryBackdrop.h"

namespace {

constexpr char kNearKey[] = "a1";
constexpr char kFarKey[] = "a2";
constexpr auto kGlideTime = 1s;

}  // namespace

// The far layer is added first and so lies behind the near one.
ScriptBG::ScriptBG(int bgID, Action onLoaded, Ref<Sprite> actors)
    : far_(add<Bitmap>()), near_(add<Bitmap>()), actors_(std::move(actors)) {
  // The camera glides across the wide stage, and brings into view the players who stand beyond the screen's edge.
  ScrollAxes::declare(*actors_, {.across = true});
  PSWFQueueListLoader& loader = *keep(make<PSWFQueueListLoader>());
  loader.addURL(StoryBackdrop::nearPath(bgID), kNearKey);
  loader.addURL(StoryBackdrop::farPath(bgID), kFarKey);
  listen(loader, Events::kComplete, [this, &loader, onLoaded = std::move(onLoaded)] {
    far_->setBitmapData(loader.getBitmapData(kFarKey));
    near_->setBitmapData(loader.getBitmapData(kNearKey));
    onLoaded();
  });
  loader.load();
}

void ScriptBG::cameraX(double x) {
  const int screen = GameManager::windowsWidth;
  // Never negative, as the clamp below needs its lower bound at or under 0. A screen wider than
  // the picture leaves the near layer at 0.
  const double nearRange = std::max(StoryBackdrop::kNearWidth - screen, 0);
  const double farRange = std::max(StoryBackdrop::kFarWidth - screen, 0);
  // On a screen 1200 wide the ranges are 800 and 300. An `x` of 1000 gives 600 - 1000 = -400, half
  // the near range, so the far layer goes to -150; an `x` of 300 would give 300 and is held at 0.
  const double nearX = std::clamp(screen / 2 - x, -nearRange, 0.0);
  tween(far_, kGlideTime, {.x = std::trunc(farRange * safeRatio(nearX, nearRange))});
  tween(near_, kGlideTime, {.x = nearX});
  tween(actors_, kGlideTime, {.x = nearX});
}
