#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "drive/Journey.h"
#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"

namespace {

// A fight with fighters kept in reserve, up to its statistics: the arena's, and the pagoda's guardian fight, whose
// result shows the same heads for the player's line-up of three.
struct Fight {
  const char* name;
  const char* steps;
};
const Fight kFights[] = {
    {"arena", R"(open pk {"pkID": 9002, "type": "arena"}
      wait 2s
      tap image:btn_end_up
      wait 2s)"},
    {"pagoda",
     R"(state {"tower": {"user_tower": {"passed_tower_level": 12, "passed_npc_order": 0, "life_left_count": 3}}}
      open pagoda
      wait 4s
      tap "Keeper of Floor 13"
      wait 4s
      tap image:tower/startBtn
      wait 1s
      wait-for image:else/btn01
      wait 2s)"},
};

class ResultHeads : public testing::TestWithParam<std::tuple<const char*, Fight>> {};

// The "Reserve" tag across a head's portrait ends above the level written under it: a taller tag lay over the top of
// "LV:96", too little of its letters for the guards to call it hidden.
TEST_P(ResultHeads, AReserveTagEndsAboveTheLevelBelowIt) {
  const auto [screen, fight] = GetParam();
  drive::Journey journey;
  journey.run(concat("start screen=", screen, "\n", fight.steps));
  const auto tags = legibility::pictures(Stage::get(), "未上场");
  ASSERT_FALSE(tags.empty());
  for (const DisplayObject* tag : tags) {
    const TextField* level = nullptr;
    for (const TextField* label : legibility::labels(*tag->parent())) {
      if (label->text().starts_with("LV:")) level = label;
    }
    ASSERT_NE(level, nullptr);
    const Rect letters = legibility::textBox(*level);
    constexpr double kRounding = 1e-6;
    EXPECT_LE(tag->designBounds().bottom(), letters.y + kRounding)
        << level->text() << ": the tag ends at " << tag->designBounds().bottom() << ", the level starts at "
        << letters.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResultHeads,
                         testing::Combine(testing::Values("960x640", "1024x768", "1280x720", "2048x1536"),
                                          testing::ValuesIn(kFights)),
                         [](const auto& info) {
                           std::string name = concat(std::get<1>(info.param).name, "_", std::get<0>(info.param));
                           std::ranges::replace(name, 'x', '_');
                           return name;
                         });

}  // namespace
