#include "view/scene/city/layers/CityBars.h"

#include "core/GameManager.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace CityBars {

namespace {

constexpr int kAcross = 8, kDown = 3;
constexpr double kEdge = 2;  // A control's box may reach a little past its picture.

}  // namespace

bool cover(Point global) {
  return GameManager::GameLayer->hitTestPoint(global) || GameManager::chatLayer->hitTestPoint(global);
}

bool leaveFree(const Rect& global) {
  const Stage& stage = Stage::get();  // In the screen's own pixels, as a global point is.
  const Rect screen{0, 0, stage.stageWidth(), stage.stageHeight()};
  if (global.x < screen.x || global.y < screen.y || global.right() > screen.right() ||
      global.bottom() > screen.bottom())
    return false;
  const Rect inner = global.inflated(-kEdge);
  for (int row = 0; row < kDown; ++row) {
    for (int column = 0; column < kAcross; ++column) {
      const Point at{inner.x + inner.width * column / (kAcross - 1), inner.y + inner.height * row / (kDown - 1)};
      if (cover(at)) return false;
    }
  }
  return true;
}

}  // namespace CityBars
