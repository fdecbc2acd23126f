#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/DisplayTest.h"
#include "ui/text/RTextField.h"
#include "ui/tips/CTips.h"

namespace {

using LabelTest = DisplayTest;

TEST_F(LabelTest, ATextTooLongForOneReadableLineTakesTwoOfTheSmallerSizeAboutTheLinesMiddle) {
  const LabelStyle style{.size = 26, .width = 160, .align = TextAlign::Center, .twoLinesBelow = 17};
  const double lineHeight = RTextField::label({}, "Iron Sabre Shard", {.size = 26})->textHeight();
  struct Case {
    const char* text;
    int lines;
  };
  // Short enough to stand as it is; long enough to be set smaller on one line; too long for that.
  for (const Case& c : {Case{"Iron Sabre", 1}, Case{"Tassel Spear Shard", 1}, Case{"Willow Leaf Blade Shard", 2}}) {
    SCOPED_TRACE(c.text);
    const auto field = RTextField::label({155, 20}, c.text, style);
    EXPECT_EQ(field->numLines(), c.lines);
    EXPECT_LE(field->textWidth(), 160);
    if (c.lines == 1) {
      EXPECT_DOUBLE_EQ(field->y(), 20);
    } else {
      EXPECT_NEAR(field->y() + field->textHeight() / 2, 20 + lineHeight / 2, 1);
    }
  }
  // A first word nearly as wide as the box would push the rest onto a third line: the pair is set a little smaller.
  const auto narrow = RTextField::label({}, "Frostmoon Sword Shard", {.width = 100, .twoLinesBelow = 16});
  EXPECT_EQ(narrow->numLines(), 2);
  EXPECT_LT(narrow->format().size, 16);
  EXPECT_GE(narrow->format().size, 12);
  EXPECT_LE(narrow->textWidth(), 100);

  // A word wider than the box is not broken in its middle: the pair is set smaller until it fits.
  const auto word = RTextField::label({}, "Thunderhead Axe", {.size = 22, .width = 112, .twoLinesBelow = 18});
  EXPECT_EQ(word->numLines(), 2);
  EXPECT_LT(word->format().size, 18);
  EXPECT_DOUBLE_EQ(word->charBounds(0).y, word->charBounds(10).y);
  EXPECT_GT(word->charBounds(12).y, word->charBounds(10).y);
  // One that no size down to the least would keep whole takes one line at the readable floor, cut to the box.
  const double wide = RTextField::label({}, "WWWWWWWWWW", {.size = 18})->textWidth();
  const auto endless = RTextField::label({}, "WWWWWWWWWW", {.size = 22, .width = wide * 0.6, .twoLinesBelow = 18});
  EXPECT_EQ(endless->numLines(), 1);
  EXPECT_EQ(endless->smallestSize(), TextField::kReadableSize);
  EXPECT_TRUE(endless->isCut());
  EXPECT_LE(endless->textWidth(), wide * 0.6);

  // Without the setting, the longest stays on one line, cut to its box.
  auto plain = style;
  plain.twoLinesBelow = 0;
  EXPECT_EQ(RTextField::label({}, "Willow Leaf Blade Shard", plain)->numLines(), 1);
}

TEST_F(LabelTest, ANameThatACharacterCountWouldCutStaysWholeWhereItFits) {
  const double ginseng = RTextField::label({}, "Ginseng", {.size = 20})->textWidth();
  struct Case {
    const char* name;
    double room;
    const char* shown;
  };
  for (const Case& c : {Case{"Ginseng", ginseng, "Ginseng"}, Case{"Ginseng", ginseng - 1, "Gins..."},
                        Case{"Tassel Spear", ginseng, "Tass..."}, Case{"Oak", 0, "Oak"}}) {
    SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(c.room));
    EXPECT_EQ(RTextField::nameWithin(c.name, 5, c.room, 20), c.shown);
  }
  // A label that sets a long text smaller keeps a name whole that fits at the least size it allows.
  EXPECT_EQ(RTextField::nameWithin("Ginseng", 5, ginseng - 1, 20, 16), "Ginseng");
  EXPECT_EQ(RTextField::nameWithin("Ginseng", 5, ginseng * 0.7, 20, 16), "Gins...");

  // A label that puts a long name on two lines keeps it whole on them, and cuts only one that would take a third or
  // have a word broken.
  const LabelStyle lines{.size = 22, .width = 112, .twoLinesBelow = 18};
  for (const Case& c :
       {Case{"Oak", 0, "Oak"}, Case{"Black Tortoise Armour", 0, "Black Tortoise Armour"},
        Case{"Willow Leaf Blade of the Northern Marsh", 0, "Will..."}, Case{"Thunderheadthunderhead", 0, "Thun..."}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RTextField::nameWithin(c.name, 5, lines), c.shown);
  }
}

// A name set anew after the label was laid out, as a rename sets it, is fitted as the first was: set smaller, then cut,
// and back to its full size and whole when a short one follows.
TEST_F(LabelTest, TheFitFollowsEachTextSetAnew) {
  constexpr double kRoom = 180;
  const auto name = RTextField::label({}, "Kun", {.size = 22, .width = kRoom, .align = TextAlign::Center});
  const double fullHeight = name->textHeight();
  name->setHtml("MOUNTAIN WIND KNIGHT");
  EXPECT_LE(name->textWidth(), kRoom);
  EXPECT_LT(name->textHeight(), fullHeight) << "set smaller to its room";
  name->setText("MOUNTAIN WIND KNIGHT OF THE NORTHERN PASS");
  EXPECT_LE(name->textWidth(), kRoom);
  EXPECT_TRUE(name->isCut());
  EXPECT_EQ(name->text(), "MOUNTAIN WIND KNIGHT OF THE NORTHERN PASS");
  name->setHtml("Kun");
  EXPECT_FALSE(name->isCut());
  EXPECT_EQ(name->textHeight(), fullHeight);
}

TEST_F(LabelTest, ALabelCutToItsRoomShowsItsWholeTextInATipUnlessItStandsOnSomethingThatTakesTheTap) {
  // The game's layers hear every press, as the game's root does; they are nothing the label stands on.
  GameManager::gameBox->on(Mouse::kDown, [] {});
  const auto label =
      screen->addChild(RTextField::label({100, 100}, "WWWWWWWWWWWWWWWWWWWW", {.size = 20, .width = 120}));
  ASSERT_TRUE(label->isCut());
  tap(label->bounds().center());
  EXPECT_TRUE(CTips::getCTips(label)->isShown());

  // Whole again: no tip, no input.
  label->setHtml("Wu");
  EXPECT_FALSE(CTips::getCTips(label));
  EXPECT_FALSE(label->mouseEnabled());

  // On a row that opens a card of its own, the row's tap is all there is.
  const auto row = screen->addChild(make<Sprite>());
  int rowTaps = 0;
  row->on(Mouse::kClick, [&] { ++rowTaps; });
  const auto onRow = row->addChild(RTextField::label({100, 300}, "WWWWWWWWWWWWWWWWWWWW", {.size = 20, .width = 120}));
  tap(onRow->bounds().center());
  EXPECT_EQ(rowTaps, 1);
  EXPECT_FALSE(CTips::getCTips(onRow));

  // On a card whose tip shows the whole name, the tap opens the card's tip.
  const auto card = screen->addChild(make<Sprite>());
  card->graphics().fillRect({0, 400, 400, 60}, 0, 0);
  int cardTips = 0;
  CTips::binding(card, [&]() -> Ref<DisplayObject> {
    ++cardTips;
    return nullptr;
  });
  const auto onCard = card->addChild(RTextField::label({100, 420}, "WWWWWWWWWWWWWWWWWWWW", {.size = 20, .width = 120}));
  ASSERT_TRUE(onCard->isCut());
  tap(onCard->bounds().center());
  EXPECT_EQ(cardTips, 1);
  EXPECT_FALSE(CTips::getCTips(onCard));
}

// A text written down a column keeps its words apart: its spaces were dropped, and "Old Gourd Wen" read as one word.
TEST_F(LabelTest, ATextDownAColumnKeepsAnEmptyLineForEachSpace) {
  EXPECT_EQ(RTextField::downwards("Li Fu"), "L<br>i<br><br>F<br>u");
  EXPECT_EQ(RTextField::downwards("A<b"), "A<br>&lt;<br>b");
}

// Laid along a tall slot, a word reads downwards within it, its middle on the slot's, however far it stood from it;
// one longer than the slot is set smaller to keep to it.
TEST_F(LabelTest, ATextLaidAlongATallSlotReadsDownwardsWithinIt) {
  const Rect slot{30, 100, 60, 150};
  for (const char* text : {"Step", "Breath", "Thunderstep Wanderer of the Far Reaches"}) {
    SCOPED_TRACE(text);
    const auto label = RTextField::label({400, 7}, text, {.size = 22, .width = 140, .align = TextAlign::Center});
    RTextField::layAlong(*label, slot);
    const Rect box = label->bounds();
    EXPECT_DOUBLE_EQ(label->rotation(), 90);
    EXPECT_GT(box.height, box.width);
    EXPECT_NEAR(box.x + box.width / 2, 60, 0.5);
    EXPECT_NEAR(box.y + box.height / 2, 175, 0.5);
    EXPECT_LE(box.height, slot.height);
    EXPECT_LE(label->textWidth(), 140);
  }
}

}  // namespace
