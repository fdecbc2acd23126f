#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "drive/Screen.h"
#include "platform/data/Strings.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace {

// Where the bubble stands on the screen as it bobs: its boxes over a whole bob, joined.
Rect bobbingBox(drive::Journey& journey) {
  Rect box;
  for (int step = 0; step < 6; ++step) {
    for (const drive::Sight& sight : drive::find("class:BubbleRectPanel3D")) {
      const Rect& at = sight.bounds;
      box = box.isEmpty() ? at : box.united(at);
    }
    journey.run("wait 100ms");
  }
  return box;
}

// A finished exchange's "Talk is over" bubble stands clear of the house's buttons along the screen's top: the Bamboo
// Vale's, whose exchange ends first, stood partly under the Atlas button at the first view; at 960x640, where the map
// is cut, its letters' tops still met it.
TEST(CelebrityTalkBubble, StandsClearOfTheButtonsAlongTheTop) {
  for (const char* screen : {"960x640", "1024x768", "1280x720", "2048x1536"}) {
    SCOPED_TRACE(screen);
    drive::Journey journey;
    // The sample's Bamboo Vale exchange ends in 65 s; the house shows it finished when opened again.
    journey.run(concat("start player=veteran screen=", screen,
                       "\nopen celebrity_house\nwait 70s\nopen main\nwait 2s\nopen celebrity_house\nwait 3s"));
    const Rect bubble = bobbingBox(journey);
    ASSERT_FALSE(bubble.isEmpty()) << "no bubble shows";
    int buttons = 0;
    for (const char* button : {"image:btn_tujian", "image:btn_close1", "class:TequanIcon"}) {
      for (const drive::Sight& sight : drive::find(button)) {
        ++buttons;
        // The house's buttons are laid out in the design's space, which the stage maps onto the screen.
        const Rect at = Stage::get().designMatrix().map(sight.bounds);
        EXPECT_FALSE(bubble.intersects(at))
            << "the bubble, " << bubble.x << "," << bubble.y << " to " << bubble.right() << "," << bubble.bottom()
            << ", meets " << button << " at " << at.x << "," << at.y << " to " << at.right() << "," << at.bottom();
      }
    }
    EXPECT_GE(buttons, 3);
  }
}

}  // namespace
