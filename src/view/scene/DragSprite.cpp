/*
 * Lets a large layer be dragged, refitted after a screen resize, and glided to a point. A press
 * works out the allowed rectangle afresh from the current content size, parent position and
 * screen, and the drag then runs within it until the pointer is released. The margins in the
 * limits bound all three kinds of movement.
 */
#include "view/scene/DragSprite.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "ui/scroll/ScrollAxes.h"

namespace {
constexpr double kGlideSpeed = 1000;  // Units a second.
}  // namespace

DragSprite::DragSprite(const Limits& limits) : RSprite(true), limits_(limits) {
  on(Mouse::kDown, [this] { beginDrag(); });
  listen(Stage::get(), Stage::kResize, [this] { fitToScreen(); });
  ScrollAxes::declare(*this, {.across = limits.axes != Axes::Vertical, .down = limits.axes != Axes::Horizontal});
}

Size DragSprite::contentSize() const {
  // Each dimension is decided by itself, so a fixed width can go with a measured height.
  return {limits_.width > 0 ? limits_.width : width(), limits_.height > 0 ? limits_.height : height()};
}

Point DragSprite::parentOrigin() const { return parent() ? parent()->localToDesign() : Point(); }

void DragSprite::beginDrag() {
  const Point origin = parentOrigin();
  const Size size = contentSize();
  const double excessX = std::max(0.0, size.width + limits_.right - GameManager::stageWidth - origin.x);
  const double excessY = std::max(0.0, size.height + limits_.down - GameManager::stageHeight - origin.y);
  Point high = Point(limits_.left, limits_.top) - origin;
  // The origin is subtracted twice because the excess already has it taken off once. For content
  // 2000 wide, a 1024 screen, no margins and a parent at 100, the excess is 876 and the low end
  // -1076, which is -976 on the screen: the right edges meet.
  Point low{std::min(high.x, -excessX - 2 * origin.x), std::min(high.y, -excessY - 2 * origin.y)};
  // A locked axis gets a range of no extent at its present position.
  if (limits_.axes == Axes::Horizontal) low.y = high.y = y();
  if (limits_.axes == Axes::Vertical) low.x = high.x = x();

  startDrag(Rect(low.x, low.y, high.x - low.x, high.y - low.y));
  // Heard on the stage, so that a release outside the layer also ends the drag.
  listen(Stage::get(), Stage::kPointerReleased, [this] { stopDrag(); }, {.once = true});
}

void DragSprite::fitToScreen() {
  if (!onStage()) return;
  const Size size = contentSize();
  // The near margin is applied last, so it wins when the content is smaller than the screen.
  setPosition(std::min<double>(std::max(x(), GameManager::stageWidth - size.width), limits_.left),
              std::min<double>(std::max(y(), GameManager::stageHeight - size.height), limits_.top));
}

void DragSprite::showXY(Point point) {
  const auto place = [](double at, double origin, double content, int screen, int nearMargin, int farMargin) {
    const double centred = std::trunc(screen / 2 - (at - origin));
    const double excess = std::max(0.0, content + farMargin - screen);
    // The edges win over the centring. With the parent at 0, no margins, content 2000 wide and a
    // 1024 screen, point 1500 asks for -988 but gets -976.
    return std::max(std::min(centred, nearMargin - origin), -excess - origin);
  };
  const Point origin = parentOrigin();
  const Size size = contentSize();
  const Point target{place(point.x, origin.x, size.width, GameManager::stageWidth, limits_.left, limits_.right),
                     place(point.y, origin.y, size.height, GameManager::stageHeight, limits_.top, limits_.down)};
  // The speed is constant, so 500 units take half a second. A move shorter than one unit becomes 0
  // and is made at once, without a tween.
  const double distance = std::trunc((target - position()).length());
  if (distance > 0) {
    tween(this, Seconds(distance / kGlideSpeed), {.x = target.x, .y = target.y});
  } else {
    setPosition(target);
  }
}
