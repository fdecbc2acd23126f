#include "ui/tips/CTipsBox.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "platform/display/Stage.h"

namespace {

constexpr auto kDeafTime = 100ms;

}  // namespace

void CTipsBox::watchTaps(Action action) {
  stopWatchingTaps();
  start_ = after(kDeafTime, [this, action = std::move(action)] {
    presses_ = listen(GameManager::gameBox, Mouse::kDown, action);
    clicks_ = listen(Stage::get(), Mouse::kClick, action);
  });
}

void CTipsBox::stopWatchingTaps() {
  start_.cancel();
  presses_.cancel();
  clicks_.cancel();
}

void CTipsBox::placeAt(Point wanted, Size size) {
  const Size shown = StageArea::shown();
  setPosition(std::max(0.0, std::min(wanted.x, shown.width - size.width)),
              std::max(0.0, std::min(wanted.y, shown.height - size.height)));
}
