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

}  // namespace
