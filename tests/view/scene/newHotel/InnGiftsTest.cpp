#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"

namespace {

constexpr double kReadable = 14;
// The card's corner marks and the plate's fading ends reach this far in from the card's edges.
constexpr double kMarks = 28;
constexpr char kPlate[] = "friendItemNameBG";

// Givers of a long name with markup, typed so, a short blue (grade 3) name and one of the longest.
const std::string kGifts =
    R"([{"name": "Jade <b>Lotus</b>", "colors": 5, "info": {"id": "50001", "type": "matter", "num": 3}}, )"
    R"({"name": "Last One", "colors": 3, "info": {"id": "50001", "type": "matter", "num": 1}}, )"
    R"({"name": "Mei Swiftwillow", "colors": 4, "info": {"id": "50001", "type": "matter", "num": 1}}])";

// Each giver's line stands on its plate whole, clear of the card's marks, at a readable size, and a dark grade's
// colour gets a glow that lifts it off the dark plate.
TEST(InnGifts, AGiversLineKeepsClearOfTheCardsFrameAndReads) {
  drive::Journey journey;
  journey.run(R"(answer InnService.getInfo {"result": 0, "content": {"base_info": {"background": 2, "inn_level": 7, )"
              R"("inn_exp": 120, "inn_next_exp": 400}, "room_max_num": 8, "room_list": [{"id": 1, "status": 1}], )"
              R"("npc_list": [], "friend": )" +
              kGifts + "}}\nstart\nopen newHotel\nwait 3s\nsee \"From Last One\"");
  const auto plates = legibility::pictures(Stage::get(), kPlate);
  std::vector<std::string> shown;
  for (const TextField* label : legibility::labels(Stage::get())) {
    if (!label->text().starts_with("From ")) continue;
    SCOPED_TRACE(label->text());
    shown.push_back(label->text());
    const Rect text = legibility::textBox(*label);
    const DisplayObject* plate = nullptr;
    for (const DisplayObject* each : plates) {
      if (each->designBounds().contains(text.center())) plate = each;
    }
    ASSERT_TRUE(plate);
    const Rect box = plate->designBounds();
    const Rect room{box.x + kMarks, box.y, box.width - 2 * kMarks, box.height};
    EXPECT_TRUE(legibility::within(text, room))
        << "the text spans x " << text.x << " to " << text.right() << ", y " << text.y << " to " << text.bottom()
        << "; the room x " << room.x << " to " << room.right() << ", y " << room.y << " to " << room.bottom();
    EXPECT_GE(legibility::shownSize(*label), kReadable);
    if (label->text() == "From Last One") EXPECT_FALSE(label->filters().empty()) << "the blue name has no glow";
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"From Jade <b>Lotus</b>", "From Last One", "From Mei Swiftwillow"}));
}

}  // namespace
