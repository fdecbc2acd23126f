#include "view/guide/GuideOverlay.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/display/Stage.h"
#include "ui/alert/PAlertObject.h"
#include "ui/message/SFloatTextEff.h"

namespace {

constexpr Duration kFade = 0.5s;

}  // namespace

namespace {

std::vector<const DisplayObject*> dialogsShown() {
  std::vector<const DisplayObject*> shown;
  if (!GameManager::gameBox) return shown;
  for (const Ref<DisplayObject>& child : GameManager::gameBox->children()) {
    if (child->visible() && dynamic_cast<const PAlertObject*>(child.get())) shown.push_back(child.get());
  }
  return shown;
}

}  // namespace

// A dialog that comes with the step, as its reward, is read first: the overlay stands aside, and hears no tap, while
// one shows that was not there before it. One that it explains stays beneath it. So is a floating message, as what a
// forging added, which the overlay's middle would lie across.
GuideOverlay::GuideOverlay(Action onClosed) : RSprite(true), onClosed_(std::move(onClosed)) {
  setAlpha(0);
  onFrame([this, before = dialogsShown()] {
    const auto now = dialogsShown();
    setVisible(!SFloatTextEff::getInstance().showing() &&
               std::all_of(now.begin(), now.end(), [&](const DisplayObject* dialog) {
                 return std::find(before.begin(), before.end(), dialog) != before.end();
               }));
  });
}

void GuideOverlay::fadeIn(Action then) { tween(this, kFade, {.alpha = 1}, {.onComplete = std::move(then)}); }

void GuideOverlay::awaitTap() {
  tap_ = listen(Stage::get(), Mouse::kClick, [this] { close(); });
}

// Once dismissed it only fades: the taps go through to the screen at once, as the player sees it going, and the
// first tap after it is not spent on what is no longer there.
void GuideOverlay::close() {
  if (!tap_.active() || !visible()) return;
  tap_.cancel();
  setMouseEnabled(false);
  setMouseChildren(false);
  tween(this, kFade, {.alpha = 0}, {.onComplete = [this] {
          discard();
          onClosed_();
        }});
}
