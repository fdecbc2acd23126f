/*
 * Slides two bars in from the top and bottom edges of the stage and out again. The object stays
 * alive between slides and is merely hidden after slideOut(), so slideIn() can bring it back.
 */
#include "view/scene/story/talk/CinemaBars.h"

#include "core/GameManager.h"
#include "platform/tween/Tween.h"
#include "ui/base/OwnSheet.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr int kHeight = 105;
constexpr int kTopParkedY = -108;
constexpr auto kSlideTime = 0.5s;

// A picture narrower than the stage is widened to it; a wider one keeps its width.
void stretch(PSwfBitmap& bar) {
  if (bar.width() < GameManager::stageWidth) bar.setWidth(GameManager::stageWidth);
}

}  // namespace

CinemaBars::CinemaBars(bool inPlace)
    : top_(add<PSwfBitmap>("assets/images/img/scene_mask_top.png", 0, inPlace ? 0 : -kHeight, stretch)),
      bottom_(add<PSwfBitmap>("assets/images/img/scene_mask_bottom.png", 0,
                              GameManager::stageHeight - (inPlace ? kHeight : 0), stretch)) {
  // They come in with a talk and go with it, over the scene.
  OwnSheet::declare(*this);
  setVisible(inPlace);
}

void CinemaBars::slideIn(Action onArrival) {
  // The jobs of an earlier slide end first, so that the hiding at the end of slideOut() does not
  // strike bars that are coming in.
  endJobs();
  setVisible(true);
  tween(top_, kSlideTime, {.y = 0});
  // Both bars take the same time, so one callback on the bottom bar serves for the pair.
  tween(bottom_, kSlideTime, {.y = GameManager::stageHeight - kHeight}, {.onComplete = std::move(onArrival)});
}

void CinemaBars::slideOut() {
  if (!visible()) return;
  endJobs();
  tween(top_, kSlideTime, {.y = kTopParkedY});
  tween(bottom_, kSlideTime, {.y = GameManager::stageHeight}, {.onComplete = [this] { setVisible(false); }});
}
