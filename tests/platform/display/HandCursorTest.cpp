/*
 * Moves the pointer over nested boxes on the shared stage and checks when the hand cursor shows.
 * The wish is set on one object and holds for its children, and it is withdrawn, hidden and
 * disposed in turn.
 */
#include "platform/display/HandCursor.h"

#include <gtest/gtest.h>

#include "platform/display/Stage.h"

namespace {

Ref<Sprite> addBox(Sprite& parent, const Rect& rect) {
  const auto box = parent.addAt<Sprite>(rect.topLeft());
  box->graphics().fillRect({0, 0, rect.width, rect.height}, 0, 0);
  return box;
}

TEST(HandCursor, ShowsOverAnObjectThatAsksOrItsChildrenAndEndsWithTheObject) {
  Stage& stage = Stage::get();
  const auto gauge = addBox(stage, {100, 100, 200, 200});
  const auto part = addBox(*gauge, {10, 10, 50, 50});
  const auto beside = addBox(stage, {400, 100, 100, 100});
  HandCursor::set(gauge, true);

  // The child covers 110 to 160 on the stage, its own offset of 10 added to its parent's 100.
  stage.pointerMoved({120, 120});
  EXPECT_TRUE(HandCursor::shown()) << "over a child of the object";
  stage.pointerMoved({450, 150});
  EXPECT_FALSE(HandCursor::shown());
  stage.pointerMoved({250, 250});
  EXPECT_TRUE(HandCursor::shown());

  HandCursor::set(gauge, false);
  // The pointer has not moved since, so the answer must follow the wish itself.
  EXPECT_FALSE(HandCursor::shown()) << "a wish withdrawn while the pointer rests on it";
  HandCursor::set(gauge, true);
  gauge->setVisible(false);
  EXPECT_FALSE(HandCursor::shown()) << "a hidden object";
  gauge->setVisible(true);
  gauge->removeFromParent();
  gauge->dispose();
  part->dispose();
  stage.pointerMoved({260, 260});
  EXPECT_FALSE(HandCursor::shown());
  // The stage outlives the test, so the box would otherwise stay on it for later ones.
  beside->removeFromParent();
}

}  // namespace
