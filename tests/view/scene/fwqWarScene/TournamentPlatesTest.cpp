#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"

namespace {

// The least size of a name on a plate, as the toolkit's labels keep it on the smallest screen.
constexpr double kReadable = 14;
constexpr char kLongName[] = "Autumn <b>Crane</b>";

// The plates of that picture that show whole on the screen, each holding the texts that stand on it whole and at a
// readable size. Returns how many there are, and adds up those that carry the long name.
int checkPlates(const char* picture, int& longNames) {
  const Rect stage{0, 0, GameManager::stageWidth, GameManager::stageHeight};
  int whole = 0;
  for (const DisplayObject* plate : legibility::pictures(Stage::get(), picture)) {
    const Rect box = plate->designBounds();
    if (box.intersected(stage) != box) continue;
    ++whole;
    // What the plate's owner shows, and not what another layer shows over it or behind it.
    const DisplayObject& owner = *plate->parent()->parent();
    for (const TextField* label : legibility::labels(owner)) {
      const Rect text = legibility::textBox(*label);
      if (label->text().empty() || !box.contains(text.center())) continue;
      SCOPED_TRACE(label->text());
      longNames += label->text() == kLongName;
      EXPECT_TRUE(text.intersected(box) == text)
          << "the text spans x " << text.x << " to " << text.right() << ", y " << text.y << " to " << text.bottom()
          << "; its plate x " << box.x << " to " << box.right() << ", y " << box.y << " to " << box.bottom();
      EXPECT_GE(legibility::shownSize(*label), kReadable);
    }
  }
  return whole;
}

// Each name plate of the finals, of the guessing and of a support dialog holds its texts whole and at a readable size,
// the sample's long name with markup in it too.
void checkTournamentPlates(const std::string& screen) {
  drive::Journey journey;
  // The sample's players carry plain names; the long name with markup is given here.
  journey.run(std::string("state {\"names\": {\"autumn_crane\": \"") + kLongName +
              "\"}}\nstart player=veteran screen=" + screen + "\ntap image:fwqWarBtn_\nwait 3s");
  int longNames = 0;
  journey.run("tap image:lookMatch_[1]\nwait 2s");
  EXPECT_EQ(checkPlates("blackBg", longNames), 5);
  EXPECT_EQ(longNames, 1);
  journey.run("tap image:button_back_up\nwait 2s\ntap image:lookMatch_[2]\nwait 3s");
  EXPECT_EQ(checkPlates("bg_npc_big/bg_name", longNames), 2);
  EXPECT_EQ(longNames, 2);
  // The dialog's plate, and the two of the guessing screen behind it.
  journey.run("tap image:扔蛋\nwait 1s");
  EXPECT_EQ(checkPlates("bg_npc_big/bg_name", longNames), 3);
  EXPECT_EQ(longNames, 4);
}

TEST(TournamentPlates, NamesFitTheirPlatesOnTheSmallestScreen) { checkTournamentPlates("960x640"); }

TEST(TournamentPlates, NamesFitTheirPlatesOnTheLargestScreen) { checkTournamentPlates("2048x1536"); }

}  // namespace
