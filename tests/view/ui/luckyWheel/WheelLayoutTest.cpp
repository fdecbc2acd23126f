#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "drive/Screen.h"

namespace {

Rect only(const std::string& target) {
  const auto found = drive::find(target);
  EXPECT_EQ(found.size(), 1u) << target;
  return found.empty() ? Rect{} : found[0].bounds;
}

// The win log's paper lies inside the window's painted wooden frame, at every size the screens are toured at.
TEST(WheelLayout, TheWinLogLiesInsideTheWindowsFrame) {
  for (const char* screen : {"960x640", "1024x768", "1280x720", "2048x1536"}) {
    SCOPED_TRACE(screen);
    drive::Journey journey;
    journey.run(std::string("start screen=") + screen + "\nopen luckywheel\nwait 3s");
    const Rect window = only("image:img/ui_bg_img");
    const Rect paper = only("image:luckywheel/bg_info");
    // The frame is ten design pixels of wood and its gold line, on a window 960 wide.
    const double frame = window.width * 11 / 960;
    EXPECT_GE(paper.x, window.x + frame);
    EXPECT_GE(paper.y, window.y + frame);
    EXPECT_LE(paper.x + paper.width, window.x + window.width - frame);
    EXPECT_LE(paper.y + paper.height, window.y + window.height - frame);
  }
}

}  // namespace
