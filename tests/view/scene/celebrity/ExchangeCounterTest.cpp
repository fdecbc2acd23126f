#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "platform/texture/DrawnWords.h"
#include "support/Legibility.h"
#include "view/scene/celebrity/JiaoLiuInfo.h"

namespace {

// The house's exchange counter says what it counts: its plate carries the word "Exchanges", as the pavilion's counter
// does, and the count stands right of those words and left of the button that buys one. The plate was blank, and
// "3/10" alone told the player nothing.
void checkCounter(const std::string& screen) {
  drive::Journey journey;
  journey.run("start player=veteran screen=" + screen + "\nopen celebrity_house\nwait 3s\nsee \"3/10\"");
  const auto plates = legibility::pictures(Stage::get(), "txtCountBg");
  ASSERT_EQ(plates.size(), 1u);
  const DisplayObject& plate = *plates.front();
  ASSERT_NE(dynamic_cast<const JiaoLiuInfo*>(plate.parent()), nullptr);

  std::string words;
  Rect wordsBox;
  for (const DrawnWord& word : drawnWordsOf(plate)) {
    words += word.text;
    wordsBox = wordsBox.isEmpty() ? word.box : wordsBox.united(word.box);
  }
  EXPECT_EQ(words, "Exchanges");
  const double wordsRight = plate.designBounds().x + wordsBox.right() * plate.designBounds().width / plate.width();

  const auto adds = legibility::pictures(*plate.parent(), "addBtn_");
  ASSERT_FALSE(adds.empty());
  const double addLeft = adds.front()->designBounds().x;
  int counts = 0;
  for (const TextField* label : legibility::labels(*plate.parent())) {
    const Rect count = legibility::textBox(*label);
    ++counts;
    EXPECT_GT(count.x, wordsRight) << "the count begins over the plate's words";
    EXPECT_LT(count.right(), addLeft) << "the count runs under the button that buys an exchange";
  }
  EXPECT_EQ(counts, 1);
}

TEST(CelebrityExchangeCounter, SaysWhatItCountsOnTheSmallestScreen) { checkCounter("960x640"); }

TEST(CelebrityExchangeCounter, SaysWhatItCountsAtTheFirstSize) { checkCounter("1024x768"); }

}  // namespace
