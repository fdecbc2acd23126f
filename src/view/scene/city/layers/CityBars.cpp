/*
 * Judges how much of an object the bars hide by testing a small grid of points instead of exact
 * shapes. Each point is taken in the object's own box, carried to the screen and given to `cover`,
 * so the answer holds only for where the object stands at the time of the call.
 */
#include "view/scene/city/layers/CityBars.h"

#include "core/GameManager.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "view/chat/MainChatBox.h"

namespace CityBars {
namespace {

constexpr int kAcross = 5, kDown = 3;
constexpr int kAcrossText = 10;  // Across a name: a tenth of it, about a letter.

bool offScreen(Point global) {
  // The far edges are already outside: on a stage 1000 wide, 999 is on the screen and 1000 is off.
  const Stage& stage = Stage::get();
  return global.x < 0 || global.y < 0 || global.x >= stage.stageWidth() || global.y >= stage.stageHeight();
}

}  // namespace

bool cover(Point global) {
  return GameManager::GameLayer->hitTestPoint(global) || GameManager::chatLayer->hitTestPoint(global) ||
         MainChatBox::getInstance().shades(global);
}

bool coverPart(const DisplayObject& object, double share, double reachBelow) {
  const Rect box = object.localBounds();
  if (box.isEmpty()) return false;
  int covered = 0;
  for (int row = 0; row < kDown; ++row) {
    for (int column = 0; column < kAcross; ++column) {
      // Points lie at the middle of their cells, at 10, 30, 50, 70 and 90 of a width of 100, so a
      // bar that merely touches the box's edge does not count.
      const Point at{box.x + box.width * (column + 0.5) / kAcross,
                     box.y + (box.height + reachBelow) * (row + 0.5) / kDown};
      if (cover(object.localToGlobal(at))) ++covered;
    }
  }
  // Of the 15 points, a share of 0.5 asks for 7.5, so 8 must be covered.
  return covered >= share * kAcross * kDown;
}

bool cutBeyondEnd(const DisplayObject& object, double end) {
  const Rect box = object.localBounds();
  if (box.isEmpty()) return false;
  // An `end` of 0.25 gives 2 columns: 0 and 1 are the left end, 8 and 9 the right, and a hit in 2
  // to 7 settles it at once. An `end` of 0 leaves no end columns, so a single hidden point is
  // enough.
  const int endColumns = static_cast<int>(end * kAcrossText);
  bool left = false, right = false;
  for (int column = 0; column < kAcrossText; ++column) {
    for (int row = 0; row < kDown; ++row) {
      const Point at{box.x + box.width * (column + 0.5) / kAcrossText, box.y + box.height * (row + 0.5) / kDown};
      if (const Point global = object.localToGlobal(at); !cover(global) && !offScreen(global)) continue;
      if (column < endColumns) {
        left = true;
      } else if (column >= kAcrossText - endColumns) {
        right = true;
      } else {
        return true;
      }
    }
  }
  return left && right;
}

}  // namespace CityBars
