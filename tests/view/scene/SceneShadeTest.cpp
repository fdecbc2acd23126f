#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "support/Legibility.h"

namespace {

// The bottom shade of a scene darkens its field, not the controls laid along the bottom over it: a control drawn
// before the shade is dimmed by it, as the bird shooting's arrow counter and buttons, the pagoda's tool bar and the pet
// valley's search cost were.
TEST(SceneShade, LiesUnderTheControlsAlongTheBottom) {
  const struct {
    const char* steps;
    std::vector<std::string> controls;
  } scenes[] = {
      {"tap image:活动1\nwait 300ms\ntap image:btn_archery1\nwait 3s\nsee class:ArcheryScene",
       {"count", "button_back_up", "btn_help_up", "btn1"}},
      {"open pagoda\nwait 4s\nsee class:PagodaScene", {"btn_close1_up", "btn_help_up", "btn_dizi_", "btn_pack_"}},
      {"open animalvalley\nwait 3s\nsee image:btn_capture", {"btn_close1_up", "cost_point", "btn_pack_", "title"}},
  };
  for (const auto& [steps, controls] : scenes) {
    drive::Journey journey;
    journey.run(std::string("start player=veteran\n") + steps);
    const auto drawn = legibility::pictures(Stage::get(), "");
    const auto shade = std::ranges::find_if(drawn, [](const DisplayObject* object) {
      return object->imageName().find("scene_mask_bottom") != std::string::npos;
    });
    ASSERT_NE(shade, drawn.end()) << steps;
    for (const std::string& control : controls) {
      const auto found = std::ranges::find_if(drawn, [&control](const DisplayObject* object) {
        return object->imageName().find(control) != std::string::npos;
      });
      ASSERT_NE(found, drawn.end()) << control;
      EXPECT_GT(found - drawn.begin(), shade - drawn.begin()) << control << " lies under the shade";
    }
  }
}

}  // namespace
