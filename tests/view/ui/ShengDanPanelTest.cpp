#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"

namespace {

// The server's points of the first colour, 100 in the sample, from none to all of them.
constexpr int kPoints[] = {0, 15, 30, 45, 60, 75, 90, 100};

// The caption of the bar follows its top from the foot to the head. At every height it stays off the bar and the
// tree's boxes, at a readable size, in both language areas.
void checkCaption(const std::string& area) {
  drive::Journey journey;
  journey.run("start area=" + area);
  for (const int points : kPoints) {
    SCOPED_TRACE(concat("area ", area, ", points ", points));
    journey.run(concat(R"(state {"xmas": {"all_colors": 0, "all_bless_exp": )", points, R"(}}
      open shengDan
      wait 3s)"));
    std::vector<Rect> kept;
    for (const auto* picture : legibility::pictures(Stage::get(), "box_bg")) kept.push_back(picture->designBounds());
    ASSERT_EQ(kept.size(), 5u);
    const auto bars = legibility::pictures(Stage::get(), "progress_1");
    ASSERT_EQ(bars.size(), 1u);
    kept.push_back(bars[0]->designBounds());
    const auto captions = legibility::labels(*bars[0]->parent());
    ASSERT_EQ(captions.size(), 1u);
    const TextField* caption = captions[0];
    EXPECT_TRUE(caption->text().ends_with(std::to_string(points))) << caption->text();
    // Its lines stand at the right of its box, as wide as the longest.
    const Rect box = legibility::textBox(*caption);
    const Rect text{box.right() - caption->textWidth(), box.y, caption->textWidth(), box.height};
    for (const Rect& other : kept) {
      EXPECT_FALSE(text.intersects(other))
          << "the caption spans x " << text.x << " to " << text.right() << ", y " << text.y << " to " << text.bottom()
          << "; a picture x " << other.x << " to " << other.right() << ", y " << other.y << " to " << other.bottom();
    }
    EXPECT_GE(legibility::shownSize(*caption), 20);
    // Nor do the short ranking's rows cross the bar.
    const auto rows = legibility::pictures(Stage::get(), "item_bg");
    EXPECT_GE(rows.size(), 3u);
    for (const auto* row : rows) EXPECT_FALSE(row->designBounds().intersects(bars[0]->designBounds()));
    journey.run("open \"\"\nwait 1s");
  }
}

TEST(ShengDanPanel, TheBarsCaptionKeepsOffTheBarAndTheTree) { checkCaption("3"); }

TEST(ShengDanPanel, TheBarsCaptionKeepsOffTheBarAndTheTreeInTheFirstArea) { checkCaption("0"); }

}  // namespace
