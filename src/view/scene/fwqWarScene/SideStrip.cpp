/*
 * Makes a scroll container as wide as the shown stage and a scroller around it, and returns both
 * so that the caller can fill the one and steer the other.
 */
#include "view/scene/fwqWarScene/SideStrip.h"

#include <cmath>

#include "core/StageArea.h"
#include "ui/base/RSprite.h"
#include "ui/scroll/PScroll.h"
#include "ui/scroll/PScrollContainer.h"

namespace {

constexpr double kMargin = 700;

}  // namespace

SideStrip SideStrip::add(RSprite& parent, double height) {
  const Size shown = StageArea::shown();
  SideStrip strip;
  strip.content = make<PScrollContainer>(shown.width, height, kMargin);
  // A strip 400 high on a stage 640 high starts at y 120.
  strip.scroll = parent.add<PScroll>(0, std::floor((shown.height - height) / 2), shown.width, height, strip.content,
                                     nullptr, PScroll::AUTO_LEFT_CENTER, PScroll::MOVE_LEFT_RIGHT);
  return strip;
}
