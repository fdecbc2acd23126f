/*
 * At four screen sizes the lottery screen is opened by taps, and the gap between a heading drawn
 * as a picture and the text that follows it is measured. The two belong to different display
 * objects, so both ends are converted to design coordinates before they are compared. A screenshot
 * is taken at the end of each run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "drive/Journey.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"

namespace {

class ScratchSchedule : public testing::TestWithParam<const char*> {};

// The schedule's first line starts right after its heading, "Draws:", which lies over it: no wider gap than a
// couple of letters between the heading's last letter and the schedule's first, and not under the heading either.
TEST_P(ScratchSchedule, StartsRightAfterItsHeading) {
  constexpr double kMostGap = 24;
  const std::string screen = GetParam();
  {
    drive::Journey journey;
    journey.run(concat("start screen=", screen, R"(
      tap image:活动1
      wait 300ms
      tap image:bgn_ScratchAndWinTickets
      wait 3s)"));
    const DisplayObject* heading = nullptr;
    for (const DisplayObject* picture : legibility::pictures(Stage::get(), "txt")) {
      // If several pictures have a name with this ending, the last one found is used.
      if (picture->imageName().ends_with("txt")) heading = picture;
    }
    ASSERT_NE(heading, nullptr);
    const auto& words = static_cast<const Bitmap*>(heading)->drawnWords();
    ASSERT_FALSE(words.empty());
    // The heading ends at the furthest right edge of its words, whatever their order.
    double wordsEnd = 0;
    for (const auto& word : words) wordsEnd = std::max(wordsEnd, word.box.right());
    const double headingEnd = heading->localToDesign({wordsEnd, 0}).x;

    const TextField* schedule = nullptr;
    for (const TextField* label : legibility::labels(Stage::get())) {
      if (contains(label->text(), "Tickets are scratched")) schedule = label;
    }
    ASSERT_NE(schedule, nullptr);
    // Leading spaces are skipped, since the gap is judged by the first letter that can be seen.
    const int first = int(schedule->text().find_first_not_of(' '));
    const Rect letter = schedule->charBounds(first);
    // Character 0 is on the first line even when it is a space. Had the first word wrapped, its x
    // would belong to another line and the gap would mean nothing.
    EXPECT_EQ(letter.y, schedule->charBounds(0).y) << "the schedule's first word went down a line";
    const double start = schedule->localToDesign(letter.topLeft()).x;
    EXPECT_GE(start, headingEnd) << "the schedule starts under its heading";
    // With a heading that ends at 100, starts from 100 to 124 pass.
    EXPECT_LE(start - headingEnd, kMostGap)
        << "the heading ends at " << headingEnd << ", the schedule starts at " << start;
    journey.run("shot scratch-schedule-" + screen + ".png");
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScratchSchedule, testing::Values("960x640", "1024x768", "1280x720", "2048x1536"));

}  // namespace
