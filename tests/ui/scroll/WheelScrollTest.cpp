#include "platform/base/Loop.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "support/DisplayTest.h"
#include "ui/scroll/PScroll.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/scroll/WheelScroll.h"

namespace {

using WheelScrollTest = DisplayTest;

// Content 1000 high, filled, so that the wheel finds it wherever it turns over the window.
Ref<Sprite> tallContent() {
  const auto content = make<Sprite>();
  content->add<Shape>(Rect(0, 0, 300, 1000), 0x808080);
  return content;
}

// How far down the content has moved out of its window's top.
double scrolled(const Ref<RVScrollBar>& list) { return -list->getDisplay()->y(); }
double scrolled(const Ref<PScroll>& list) { return -list->getDisplay()->y(); }
double scrolled(const Ref<SVSimpleScroll>& list) { return list->scrollPosition(); }

// Each scroller of the toolkit: a turn towards the player scrolls on by a notch a turn, one away scrolls back, and
// neither passes the ends that a drag springs back to.
template <class List>
void turnsAsADragWould(const Ref<List>& list) {
  Stage& stage = Stage::get();
  const Point over{250, 300};
  stage.wheelTurned(over, -2);
  Loop::advance(1s);
  EXPECT_DOUBLE_EQ(scrolled(list), 2 * WheelScroll::kNotch);
  stage.wheelTurned(over, 1);
  Loop::advance(1s);
  EXPECT_DOUBLE_EQ(scrolled(list), WheelScroll::kNotch);
  stage.wheelTurned(over, 5);
  Loop::advance(1s);
  EXPECT_DOUBLE_EQ(scrolled(list), 0);
  stage.wheelTurned(over, -100);
  Loop::advance(1s);
  EXPECT_DOUBLE_EQ(scrolled(list), 1000 - 400);
}

TEST_F(WheelScrollTest, TheWheelScrollsEachScrollerAsFarAsADragCouldAndNoFurther) {
  {
    SCOPED_TRACE("the common vertical scroller");
    const auto list = screen->add<RVScrollBar>(100, 100, 300, 400, tallContent());
    turnsAsADragWould(list);
    list->dispose();
  }
  {
    SCOPED_TRACE("a window that eases back into range");
    const auto list = screen->add<PScroll>(100, 100, 300, 400, tallContent());
    turnsAsADragWould(list);
    list->dispose();
  }
  {
    SCOPED_TRACE("a gliding scroller");
    const auto list = screen->addAt<SVSimpleScroll>({100, 100}, 300, 400, tallContent(), 1000);
    turnsAsADragWould(list);
    list->dispose();
  }
}

TEST_F(WheelScrollTest, AListInAScrolledPageTakesTheWheelUntilItsEnd) {
  const auto page = make<Sprite>();
  page->add<Shape>(Rect(0, 0, 300, 1000), 0x404040);
  const auto inner = page->add<RVScrollBar>(0, 0, 300, 200, tallContent());
  const auto outer = screen->add<RVScrollBar>(100, 100, 300, 400, page);
  Stage& stage = Stage::get();
  stage.wheelTurned({250, 150}, -1);
  EXPECT_DOUBLE_EQ(scrolled(inner), WheelScroll::kNotch);
  EXPECT_DOUBLE_EQ(scrolled(outer), 0);
  // At its end the inner list has no more to give, and the page scrolls.
  stage.wheelTurned({250, 150}, -100);
  stage.wheelTurned({250, 150}, -1);
  EXPECT_DOUBLE_EQ(scrolled(inner), 1000 - 200);
  EXPECT_DOUBLE_EQ(scrolled(outer), WheelScroll::kNotch);
}

}  // namespace
