#include "ui/tips/CTipsBox.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "platform/display/Stage.h"
#include "ui/tips/TipsElementsTools.h"

namespace {

constexpr auto kDeafTime = 100ms;

// A box opened low or far right stands the tips' own margin inside the screen's edge, as their tallest fits between
// two such: one that ended at the very edge looked cut there. Without the room for both margins, it shares out what
// room there is.
double within(double wanted, double length, double screen) {
  const double room = screen - length;
  const double margin = std::clamp(room / 2, 0.0, static_cast<double>(TipsElementsTools::TIPS_GAME_PADDING));
  return std::max(margin, std::min(wanted, room - margin));
}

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

void CTipsBox::keepWithin(Rect area) {
  const Rect box = boundsIn(parent());
  const double margin = TipsElementsTools::TIPS_GAME_PADDING;
  const auto inside = [margin](double at, double length, double from, double room) {
    if (length + 2 * margin > room) return at;
    return std::clamp(at, from + margin, from + room - margin - length);
  };
  // The box's own origin may lie off its drawn bounds, as a close button standing out past its corner.
  const double left = inside(box.x, box.width, area.x, area.width);
  const double top = inside(box.y, box.height, area.y, area.height);
  setPosition(x() + left - box.x, y() + top - box.y);
}

void CTipsBox::placeAt(Point wanted, Size size) {
  const Size shown = StageArea::shown();
  setPosition(within(wanted.x, size.width, shown.width), within(wanted.y, size.height, shown.height));
}
