#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include "platform/base/Loop.h"
#include "platform/display/Shape.h"

namespace {

Ref<Sprite> addBox(Sprite& parent, const Rect& rect) {
  const auto box = parent.addAt<Sprite>(rect.topLeft());
  box->graphics().fillRect({0, 0, rect.width, rect.height}, 0, 0);
  return box;
}

void tap(Point at) {
  Stage::get().pointerPressed(at);
  Stage::get().pointerReleased(at);
}

TEST(DisplayObject, BoundsAndPointsFollowNestedTransformsAcrossBothLayers) {
  Stage& stage = Stage::get();
  const auto outer = stage.addAt<Sprite>({100, 50});
  outer->setScale(2);
  const auto inner = addBox(*outer, {10, 10, 30, 20});
  inner->setScaleX(-1);
  EXPECT_EQ(outer->bounds(), Rect(60, 70, 60, 40));

  stage.gpuRoot().setScale(4);
  const auto figure = addBox(stage.gpuRoot(), {5, 5, 10, 10});
  EXPECT_EQ(inner->localTo(figure), Point(25, 12.5));

  outer->setScrollRect(Rect(-20, 10, 10, 10));
  EXPECT_EQ(outer->bounds(), Rect(100, 50, 20, 20));

  const Matrix sheared{-2, 1, 0.5, 3, 7, 8};
  inner->setMatrix(sheared);
  EXPECT_NEAR((inner->matrix().map(Point(3, 4)) - sheared.map(Point(3, 4))).length(), 0, 1e-9);
}

TEST(Stage, APressGoesToTheTopmostObjectThatTakesInput) {
  Stage& stage = Stage::get();
  const auto panel = addBox(stage, {0, 0, 200, 200});
  const auto button = addBox(*panel, {10, 10, 50, 50});
  panel->add<Shape>(Rect(0, 0, 300, 100));
  EXPECT_EQ(&stage.targetAt({20, 20}), button.get()) << "a picture does not cover a sibling button";
  EXPECT_EQ(&stage.targetAt({250, 20}), panel.get());

  const auto hole = make<Shape>(Rect(0, 0, 30, 30));
  button->setMask(hole);
  EXPECT_EQ(&stage.targetAt({20, 20}), button.get());
  EXPECT_EQ(&stage.targetAt({40, 40}), panel.get());

  panel->setMouseChildren(false);
  EXPECT_EQ(&stage.targetAt({20, 20}), panel.get());
  panel->setMouseEnabled(false);
  EXPECT_EQ(&stage.targetAt({20, 20}), &stage);
}

TEST(Stage, EventsRunThroughCaptureTargetAndBubbleAndAClickNeedsOneTarget) {
  Stage& stage = Stage::get();
  const auto panel = addBox(stage, {0, 0, 200, 200});
  const auto button = addBox(*panel, {10, 10, 50, 50});
  std::string log;
  panel->on(Mouse::kClick, [&] { log += "capture "; }, {.capture = true});
  panel->on(Mouse::kClick, [&] { log += "bubble "; });
  button->on(Mouse::kReleaseOutside, [&] { log += "outside "; });
  button->on(Mouse::kClick, [&] {
    log += "target ";
    button->discard();
  });

  stage.pointerPressed({20, 20});
  stage.pointerReleased({100, 100});
  tap({20, 20});
  EXPECT_EQ(log, "outside capture target bubble ");
}

TEST(Stage, ATouchStaysWithTheGpuObjectFirstPressedUnlessClassicContentCoversIt) {
  Stage& stage = Stage::get();
  const auto figure = addBox(stage.gpuRoot(), {0, 0, 100, 100});
  addBox(stage, {0, 0, 20, 20});
  int began = 0;
  Point ended;
  figure->on(Touch::kBegan, [&] { ++began; });
  figure->on(Touch::kEnded, [&](const MouseEvent& event) { ended = event.stage; });

  tap({10, 10});
  EXPECT_EQ(began, 0);
  stage.pointerPressed({50, 50});
  stage.pointerReleased({500, 400});
  EXPECT_EQ(began, 1);
  EXPECT_EQ(ended, Point(500, 400));
}

TEST(Sprite, ADragKeepsToItsBoundsAndDisposalFreesTheSubtree) {
  Stage& stage = Stage::get();
  const int objectsBefore = Object::liveCount();
  {
    const auto slider = addBox(stage, {10, 10, 20, 20});
    addBox(*slider, {0, 0, 5, 5})->onFrame([slider] {});
    stage.pointerPressed({25, 25});
    slider->startDrag(Rect(0, 10, 100, 0));
    stage.pointerMoved({500, 300});
    EXPECT_EQ(slider->position(), Point(100, 10));
    slider->discard();
  }
  Loop::advance(100ms);
  EXPECT_EQ(Object::liveCount(), objectsBefore);
}

}  // namespace
