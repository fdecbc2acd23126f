#include <gtest/gtest.h>

#include <algorithm>

#include "drive/Journey.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "view/scene/huashanTop/CliffItem.h"
#include "view/scene/huashanTop/CliffSprite.h"

namespace {

// The lowest edge of the cliff's pieces on the screen.
double lowestPiece(const DisplayObject& object) {
  double lowest = dynamic_cast<const CliffItem*>(&object) ? object.designBounds().bottom() : 0;
  if (const Sprite* sprite = object.asSprite()) {
    for (const auto& child : sprite->children()) lowest = std::max(lowest, lowestPiece(*child));
  }
  return lowest;
}

// Once a visit the cliff glides to its lowest place, where its foot stands the margin below the window, whatever the
// window's height: a height taken longer than the rock drawn would carry the cliff too far and its top under the
// scene's buttons.
void checkFoot(int screenHeight, const std::string& screen) {
  SCOPED_TRACE(screen);
  drive::Journey journey;
  journey.run("start screen=" + screen + "\nopen huashantop\nwait 4s\nsee class:CliffItem");
  EXPECT_NEAR(lowestPiece(Stage::get().gpuRoot()), screenHeight + CliffSprite::moveValue, 1);
}

TEST(LadderCliff, GlidesUntilItsFootStandsItsMarginBelowTheWindow) { checkFoot(640, "960x640"); }

TEST(LadderCliff, GlidesUntilItsFootStandsItsMarginBelowATallerWindow) { checkFoot(768, "2048x1536"); }

}  // namespace
