/*
 * Drives the one shared Stage with made-up pointer events and checks geometry, hit testing, event
 * order, dragging and disposal. Boxes are placed either on the stage itself, the classic layer, or
 * under gpuRoot(), and presses and releases are sent at stage coordinates. Handlers count or log
 * what reaches them. Time moves only where a test calls Loop::advance, which matters to the double
 * tap test, whose result depends on the gap between taps.
 */
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include "platform/base/Loop.h"
#include "platform/display/Shape.h"

namespace {

// `rect` is in the parent's coordinates. The box's origin is put at its top left and the fill
// starts at 0, 0, so a child's or a scroll rectangle's numbers count from that corner.
Ref<Sprite> addBox(Sprite& parent, const Rect& rect) {
  const auto box = parent.addAt<Sprite>(rect.topLeft());
  box->graphics().fillRect({0, 0, rect.width, rect.height}, 0, 0);
  return box;
}

// Press and release come with no time between them.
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
  // Mirrored about its origin at x 10, the inner box spans -20 to 10 across and 10 to 30 down.
  // Doubled and moved by 100, 50, that is 60 to 120 and 70 to 110.
  EXPECT_EQ(outer->bounds(), Rect(60, 70, 60, 40));

  stage.gpuRoot().setScale(4);
  const auto figure = addBox(stage.gpuRoot(), {5, 5, 10, 10});
  // The inner origin is at 120, 70 on the stage. Divided by the GPU layer's scale of 4 and less
  // the figure's 5, 5, that gives 25, 12.5.
  EXPECT_EQ(inner->localTo(figure), Point(25, 12.5));

  outer->setScrollRect(Rect(-20, 10, 10, 10));
  // The scroll rectangle's corner is shown at the object's origin, so the bounds start at 100, 50
  // whatever the scroll offset, and its 10 by 10 doubles to 20 by 20.
  EXPECT_EQ(outer->bounds(), Rect(100, 50, 20, 20));

  // This matrix both mirrors and skews. It is checked by where a point lands, within rounding, and
  // not number by number.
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
  // The point is outside the panel's own box but on the shape it holds. The shape is no target
  // itself, so the press goes to its parent.
  EXPECT_EQ(&stage.targetAt({250, 20}), panel.get());

  const auto hole = make<Shape>(Rect(0, 0, 30, 30));
  button->setMask(hole);
  EXPECT_EQ(&stage.targetAt({20, 20}), button.get());
  // The button's box runs from 10 to 60 and holds this point, but the mask does not, so the press
  // falls through to the panel.
  EXPECT_EQ(&stage.targetAt({40, 40}), panel.get());

  // With its children shut out the panel answers for them. Once it takes no input either, the
  // press goes to the stage.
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

  // Pressed on the button and released on the panel: the button hears the release outside, and the
  // panel gets no click although it contains both points.
  stage.pointerPressed({20, 20});
  stage.pointerReleased({100, 100});
  tap({20, 20});
  // The button discards itself in its own click handler, and the event must still go on to bubble
  // through the panel.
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

  // The classic box covers this point, so the figure beneath it hears nothing.
  tap({10, 10});
  EXPECT_EQ(began, 0);
  stage.pointerPressed({50, 50});
  // Released far outside the figure, which still hears the end of the touch, with the stage
  // position of the release.
  stage.pointerReleased({500, 400});
  EXPECT_EQ(began, 1);
  EXPECT_EQ(ended, Point(500, 400));
}

TEST(Sprite, ADragKeepsToItsBoundsAndDisposalFreesTheSubtree) {
  Stage& stage = Stage::get();
  // Compared at the end, after the inner block has dropped its own reference to the slider.
  const int objectsBefore = Object::liveCount();
  {
    const auto slider = addBox(stage, {10, 10, 20, 20});
    // The handler holds the slider, which holds the box, which holds the handler. Reference counts
    // alone would never free this ring, so discard() has to break it.
    addBox(*slider, {0, 0, 5, 5})->onFrame([slider] {});
    stage.pointerPressed({25, 25});
    // A height of 0 pins the slider to y 10. Without bounds the move would bring it to 485, 285;
    // within them it stops at 100, 10.
    slider->startDrag(Rect(0, 10, 100, 0));
    stage.pointerMoved({500, 300});
    EXPECT_EQ(slider->position(), Point(100, 10));
    slider->discard();
  }
  Loop::advance(100ms);
  EXPECT_EQ(Object::liveCount(), objectsBefore);
}

// The second tap of a quick double tap, 60 ms after the first, goes only to what the first pressed: not to a panel that
// the first opened under the finger, a card that it uncovered, or a control that took its place.
TEST(Stage, TheSecondTapOfADoubleTapGoesOnlyToWhatTheFirstPressed) {
  using namespace std::chrono_literals;
  Stage& stage = Stage::get();
  // The next press comes 60 ms after this one and 10 ms after its release.
  const auto quickTap = [&](Point at) {
    stage.pointerPressed(at);
    Loop::advance(50ms);
    stage.pointerReleased(at);
    Loop::advance(10ms);
  };
  int heard = 0;
  // Each whole tap that reaches such a box adds 2 to `heard`, one for the press and one for the
  // click.
  const auto listening = [&](const Rect& box) {
    const auto object = addBox(stage, box);
    object->on(Mouse::kDown, [&] { ++heard; });
    object->on(Mouse::kClick, [&] { ++heard; });
    return object;
  };
  struct Case {
    const char* name;
    std::function<Action(Ref<Sprite>& first)> firstTapDoes;  // Gives what to undo afterwards.
  };
  const Rect box{100, 100, 100, 100};
  const Case cases[] = {
      {"opens a panel over itself",
       [&](Ref<Sprite>& first) {
         first->on(Mouse::kClick, [&] { listening({50, 50, 300, 300}); });
         return Action([] {});
       }},
      {"uncovers what lay beneath",
       [&](Ref<Sprite>& first) {
         stage.addChildAt(listening({0, 0, 400, 400}), 0);
         first->on(Mouse::kClick, [&first] { first->discard(); });
         return Action([] {});
       }},
      {"leaves another in its place",
       [&](Ref<Sprite>& first) {
         first->on(Mouse::kClick, [&, box] {
           first->discard();
           listening(box);
         });
         return Action([] {});
       }},
  };
  for (const Case& each : cases) {
    heard = 0;
    // The handlers hold this variable by reference, so it has to outlive the taps of its round.
    Ref<Sprite> first = addBox(stage, box);
    each.firstTapDoes(first);
    quickTap({150, 150});
    quickTap({150, 150});
    EXPECT_EQ(heard, 0) << each.name;
    Loop::advance(300ms);
    quickTap({150, 150});
    EXPECT_EQ(heard, 2) << each.name << ": a tap later is a tap of its own";
    stage.removeChildren();
    // Lets the double tap's time run out, so that the next case's first tap is not taken for a
    // second one.
    Loop::advance(300ms);
  }

  // The control itself hears both taps, and so does what a tap a finger's width away reaches.
  int clicks = 0;
  const auto button = addBox(stage, box);
  button->on(Mouse::kClick, [&] { ++clicks; });
  // The child covers 110 to 160 on the stage, so both taps land on it and their clicks bubble to
  // the button.
  addBox(*button, {10, 10, 50, 50});
  quickTap({130, 130});
  quickTap({130, 130});
  EXPECT_EQ(clicks, 2) << "the second tap reaches the control the first pressed, or what it holds";
  heard = 0;
  stage.removeChildren();
  Loop::advance(300ms);
  const auto opener = addBox(stage, box);
  opener->on(Mouse::kClick, [&] { listening({0, 0, 400, 400}); });
  quickTap({150, 150});
  // Just as quick, but 30 to the side, so it counts as a new tap and the panel that has just
  // opened hears its press and click.
  quickTap({180, 150});
  EXPECT_EQ(heard, 2);
  stage.removeChildren();
  Loop::advance(300ms);
}

}  // namespace
