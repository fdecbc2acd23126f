#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ranges>
#include <string>
#include <vector>

#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "support/Legibility.h"

namespace {

// The shades of a scene darken its field, not the controls laid along its edges over them: a control drawn before a
// shade is dimmed by it, as the bird shooting's arrow counter and buttons, the pagoda's tool bar, the pet valley's
// search cost, the inner arts' title and close button and the ladder's title and buttons were.
TEST(SceneShade, LiesUnderTheControlsAlongTheEdges) {
  const struct {
    const char* steps;
    std::vector<std::string> controls;
  } scenes[] = {
      {"tap image:活动1\nwait 300ms\ntap image:btn_archery1\nwait 3s\nsee class:ArcheryScene",
       {"count", "button_back_up", "btn_help_up", "btn1"}},
      {"open pagoda\nwait 4s\nsee class:PagodaScene", {"btn_close1_up", "btn_help_up", "btn_dizi_", "btn_pack_"}},
      {"open animalvalley\nwait 3s\nsee image:btn_capture", {"btn_close1_up", "cost_point", "btn_pack_", "title"}},
      {"tap image:label/b5050_1\nwait 3s\ntap image:youxue/btn_xf\nwait 3s\nsee image:xinfa/title",
       {"xinfa/title", "btn_close1_up"}},
      {"open huashantop\nwait 4s\nsee \"Rank 150\"", {"main/title", "btn_close", "btn_help2"}},
  };
  for (const auto& [steps, controls] : scenes) {
    drive::Journey journey;
    journey.run(std::string("start player=veteran\n") + steps);
    const auto drawn = legibility::pictures(Stage::get(), "");
    const auto last = std::ranges::find_if(drawn | std::views::reverse, [](const DisplayObject* object) {
      return object->imageName().find("scene_mask_") != std::string::npos;
    });
    ASSERT_NE(last, drawn.rend()) << steps;
    const auto shade = std::prev(last.base());
    for (const std::string& control : controls) {
      const auto found = std::ranges::find_if(drawn, [&control](const DisplayObject* object) {
        return object->imageName().find(control) != std::string::npos;
      });
      ASSERT_NE(found, drawn.end()) << control;
      EXPECT_GT(found - drawn.begin(), shade - drawn.begin()) << control << " lies under the shade";
    }
  }
}

// On a screen wider than the design's, the bands along a scene's top and foot reach from edge to edge: the rescue's map
// left its top band at the picture's own width, a bright corner under the close button on a phone's screen, and lit
// there above the shade of every talk.
TEST(SceneShade, BandsReachAcrossAWideScreen) {
  drive::Journey journey;
  journey.run(
      "start player=veteran screen=1280x720\nstate {\"rescue\": {\"to\": 1}}\nopen scene_recuegirls\nwait 3s\n"
      "see class:ItemHill");
  const auto bands = legibility::pictures(Stage::get(), "scene_mask_");
  ASSERT_EQ(bands.size(), 2u);
  for (const DisplayObject* band : bands) {
    const Rect box = band->boundsIn(nullptr);
    EXPECT_LE(box.x, 0) << band->imageName();
    EXPECT_GE(box.x + box.width, Stage::get().stageWidth()) << band->imageName();
  }
}

}  // namespace
