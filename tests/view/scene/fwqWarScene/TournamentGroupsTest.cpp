#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"

namespace {

// The rules of each level group end above the group's building, which stands at the bottom of the screen: on a
// 640-high screen the two meet first, and a taller picture had the last line written over its roof.
TEST(TournamentGroups, TheRulesEndAboveTheBuildingsOnTheLowestScreen) {
  drive::Journey journey;
  journey.run(
      "start player=veteran screen=960x640 area=0\ntap image:fwqWarBtn_\nwait 3s\nsee image:title_1\n"
      "tap image:visitBtn_\nwait 3s\ntap image:button_back_up\nwait 2s\nsee image:intoBtn_");
  double buildingsTop = 1e9;
  for (const char* building : {"img_1", "img_2"}) {
    const auto pictures = legibility::pictures(Stage::get(), building);
    ASSERT_EQ(pictures.size(), 1u) << building;
    buildingsTop = std::min(buildingsTop, pictures.front()->designBounds().y);
  }
  int rules = 0;
  for (const TextField* label : legibility::labels(Stage::get())) {
    if (label->text().find("best thirty-two") == std::string::npos) continue;
    ++rules;
    EXPECT_LE(legibility::textBox(*label).bottom(), buildingsTop) << label->text();
  }
  EXPECT_EQ(rules, 2);
}

}  // namespace
