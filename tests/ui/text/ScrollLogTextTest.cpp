/*
 * Drives a ScrollLogText with raw pointer events and reads the y of its text: 0 at the top, the
 * window's height less the text's at the end. Nothing settles until Loop::advance has run the
 * spring back, so positions after a release are read only then.
 */
#include "platform/base/Loop.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/DisplayTest.h"
#include "ui/text/ScrollLogText.h"

namespace {

using ScrollLogTextTest = DisplayTest;

TEST_F(ScrollLogTextTest, ScrollsToTheLastLineOnlyWhenTheTextOverflowsAndDragsBackToTheTop) {
  const auto log = screen->addAt<ScrollLogText>({100, 100}, Size{300, 100}, LabelStyle{.size = 20}, "----");
  log->appendLine("first");
  log->scrollToEnd();
  EXPECT_EQ(log->getDisplay()->y(), 0);  // Two lines fit.

  for (int line = 0; line < 20; ++line) log->appendLine("a line that is long enough to wrap in the window");
  const double height = log->field()->height();
  ASSERT_GT(height, 400);
  log->scrollToEnd();
  // A text 500 px high in the window of 100 px would end at -400.
  EXPECT_DOUBLE_EQ(log->getDisplay()->y(), 100 - height);
  EXPECT_EQ(log->field()->width(), 300);

  // A drag down past the top springs back to it, not beyond.
  Stage::get().pointerPressed({200, 150});
  Stage::get().pointerMoved({200, 150 + height});
  Stage::get().pointerReleased({200, 150 + height});
  Loop::advance(1s);
  EXPECT_EQ(log->getDisplay()->y(), 0);
}

TEST_F(ScrollLogTextTest, APressBelowAShortTextStillDrags) {
  const auto log = screen->addAt<ScrollLogText>({0, 0}, Size{300, 300}, LabelStyle{}, "one");
  Stage::get().pointerPressed({150, 250});
  Stage::get().pointerMoved({150, 290});
  // Read while the finger is still down, because the release sends so short a text back to 0.
  EXPECT_GT(log->getDisplay()->y(), 0);
  Stage::get().pointerReleased({150, 290});
  Loop::advance(1s);
  EXPECT_EQ(log->getDisplay()->y(), 0);
}

}  // namespace
