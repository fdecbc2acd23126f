#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/DisplayTest.h"
#include "support/Legibility.h"
#include "ui/base/RFilter.h"
#include "ui/icon/head/HeadPlates.h"
#include "ui/icon/head/NpcColorHead.h"
#include "view/ui/playerCard/PlayerHead.h"

namespace {

// The least size of a name on a plate, as the toolkit's labels keep it on the smallest screen.
constexpr double kReadable = 14;
constexpr char kPlate[] = "bg_npc_big/bg_name";
constexpr char kHostileName[] = "Autumn <b>Crane</b>";
// Names of the game's longest, narrow and wide, a short one and one with markup, which shows as it was typed.
const char* const kNames[] = {"Lin",       "Gao Thunderstep", "Mei Swiftwillow", "WWWWWWWWWWWWWWW", "iiiiiiiiiiiiiii",
                              kHostileName};

// The texts that stand on the plate stand on it whole and at a readable size, on a card shown at `scale`.
void checkPlate(const DisplayObject& plate, const DisplayObject& owner, std::vector<std::string>& shown,
                double scale = 1) {
  const Rect box = plate.designBounds();
  for (const TextField* label : legibility::labels(owner)) {
    const Rect text = legibility::textBox(*label);
    if (label->text().empty() || !box.contains(text.center())) continue;
    SCOPED_TRACE(label->text());
    shown.push_back(label->text());
    EXPECT_TRUE(legibility::within(text, box))
        << "the text spans x " << text.x << " to " << text.right() << ", y " << text.y << " to " << text.bottom()
        << "; its plate x " << box.x << " to " << box.right() << ", y " << box.y << " to " << box.bottom();
    EXPECT_GE(legibility::shownSize(*label) * scale, kReadable);
  }
}

using NamePlateTest = DisplayTest;

// A head card's plate holds each name whole and readable, on two lines where one would set it too small, and grows
// down for them without covering the card above it.
TEST_F(NamePlateTest, HoldsALongNameWholeAndReadable) {
  const auto plate = screen->add<NamePlate>();
  finishLoads();
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    plate->setText(name, 0xE60000);
    const auto pictures = legibility::pictures(*plate, kPlate);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_GE(pictures[0]->designBounds().y, plate->designBounds().y);
    std::vector<std::string> shown;
    checkPlate(*pictures[0], *plate, shown);
    EXPECT_EQ(shown, std::vector<std::string>{name});
  }
  // Set again short, the plate is of its own size again.
  plate->setText("Lin", 0xFFFFFF);
  EXPECT_EQ(legibility::pictures(*plate, kPlate)[0]->designBounds().height, 32);
}

// A card set smaller with room beside it widens its plate about the same middle: a name that two lines would carry
// below the card, as the study's rows had it, holds on one, whole and readable, the plate of its own height.
TEST_F(NamePlateTest, AWidenedPlateHoldsALongNameOnOneLineAboutTheSameMiddle) {
  const auto card = screen->add<NpcColorHead>();
  card->setScale(0.8);
  card->updateName("Han Stonebridge", 3);
  finishLoads();
  const double middle = legibility::pictures(*card, kPlate)[0]->designBounds().center().x;
  EXPECT_GT(legibility::pictures(*card, kPlate)[0]->designBounds().height, 32 * 0.8) << "two lines on the narrow plate";

  card->setNameWidth(160);
  card->updateName("Han Stonebridge", 3);
  finishLoads();
  const auto pictures = legibility::pictures(*card, kPlate);
  ASSERT_EQ(pictures.size(), 1u);
  const Rect box = pictures[0]->designBounds();
  EXPECT_DOUBLE_EQ(box.height, 32 * 0.8);
  EXPECT_DOUBLE_EQ(box.width, 160 * 0.8);
  EXPECT_DOUBLE_EQ(box.center().x, middle);
  std::vector<std::string> shown;
  checkPlate(*pictures[0], *card, shown, 0.8);
  EXPECT_EQ(shown, std::vector<std::string>{"Han Stonebridge"});
}

bool greyedWithin(const DisplayObject& object, const DisplayObject& root) {
  for (const DisplayObject* at = &object; at; at = at == &root ? nullptr : at->parent()) {
    for (const Filter& filter : at->filters()) {
      if (filter == Filter(RFilter::COLOR_MATRIX_BW)) return true;
    }
  }
  return false;
}

// A head out of reach is drawn in greys but for its name, whose colour and pale glow would come to one grey on the
// dark plate; drawn in colour again, nothing of it stays grey.
TEST_F(NamePlateTest, AGreyedHeadKeepsItsNameInColour) {
  const auto head = screen->add<NpcColorHead>();
  head->updateColor(5);
  head->updateName("Hermit Greypine", 5);
  head->setGreyed(true);
  finishLoads();
  const auto labels = legibility::labels(*head);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_FALSE(greyedWithin(*labels[0], *head));
  const auto frames = legibility::pictures(*head, "npc_bg_55");
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_TRUE(greyedWithin(*frames[0], *head));
  head->setGreyed(false);
  EXPECT_FALSE(greyedWithin(*frames[0], *head));
}

// A card set smaller, as the pagoda's floor keepers are, sets its name on two lines where one would read too small.
TEST_F(NamePlateTest, ACardSetSmallerKeepsItsNameReadable) {
  constexpr double kCardScale = 0.8;
  const auto card = screen->add<RSprite>();
  card->setScale(kCardScale);
  const auto plate = card->add<NamePlate>();
  finishLoads();
  for (const char* name : {"Lin", "Keeper of Floor 13", "Mei Swiftwillow"}) {
    SCOPED_TRACE(name);
    plate->setText(name, 0xE60000);
    std::vector<std::string> shown;
    checkPlate(*legibility::pictures(*plate, kPlate).at(0), *plate, shown, kCardScale);
    EXPECT_EQ(shown, std::vector<std::string>{name});
  }
}

// The heads of another player's card, reached from a friend's menu, hold the names of its line-up whole and readable.
void checkCardHeads(const std::string& screen) {
  const std::string place =
      R"({"id": 1, "system_npc_id": 1005, "icon_id": 1005, "level": 90, "colors": 3, "position": )";
  std::string places;
  for (int i = 0; i < 3; ++i) {
    places += (i ? ", " : "") + place + std::to_string(i + 1) + R"(, "user_npc_name": ")" +
              std::string(i == 0 ? "Autumn <b>Crane</b>" : kNames[i]) + "\"}";
  }
  drive::Journey journey;
  journey.run("start screen=" + screen + "\nopen my_friends\nwait 2s\ntap \"Red Lotus\"\nwait 1s");
  journey.run(R"(answer LianGongService.showOtherPlayerInfo {"result": 0, "content": {"alliance_id": 0, "npc": [)" +
              places + "]}}\ntap image:playerBtn_\nwait 2s");
  std::vector<std::string> shown;
  const auto plates = legibility::pictures(Stage::get(), kPlate);
  const auto heads = std::count_if(plates.begin(), plates.end(), [&](const DisplayObject* plate) {
    const DisplayObject* head = plate->parent();
    while (head && !dynamic_cast<const PlayerHead*>(head)) head = head->parent();
    if (!head) return false;
    checkPlate(*plate, *head, shown);
    return true;
  });
  EXPECT_EQ(heads, 3);
  EXPECT_EQ(shown, (std::vector<std::string>{kHostileName, kNames[1], kNames[2]}));
}

TEST(PlayerCardHeads, NamesFitTheirPlatesOnTheSmallestScreen) { checkCardHeads("960x640"); }

TEST(PlayerCardHeads, NamesFitTheirPlatesOnTheLargestScreen) { checkCardHeads("2048x1536"); }

}  // namespace
