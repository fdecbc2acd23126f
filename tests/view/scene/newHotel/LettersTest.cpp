#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "platform/display/Bitmap.h"
#include "view/scene/newHotel/HotelLetters.h"
#include "view/scene/newHotel/letters/Characters.h"
#include "view/scene/newHotel/letters/Letters.h"

namespace {

using newHotel::Characters;
using newHotel::HotelLetters;
using newHotel::Letters;

TEST(InnLetters, TheReadRecordIsIdsJoinedByCommas) {
  EXPECT_TRUE(HotelLetters::readList("").empty());
  EXPECT_EQ(HotelLetters::readList("12,15,18"), (std::vector<int>{12, 15, 18}));
  EXPECT_EQ(HotelLetters::recordOf({12, 15, 18}), "12,15,18");
  EXPECT_EQ(HotelLetters::recordOf({}), "");
}

TEST(InnLetters, GlyphsAreFoundBy16BitUnitsWithBAsTheFallback) {
  // "水" is one unit, "𝄞" two, and the line break takes a cell of its own.
  const std::string list = "a水𝄞\nbc";
  EXPECT_EQ(Characters::glyphIndex(list, "a"), 0);
  EXPECT_EQ(Characters::glyphIndex(list, "水"), 1);
  EXPECT_EQ(Characters::glyphIndex(list, "\n"), 4);
  EXPECT_EQ(Characters::glyphIndex(list, "c"), 6);
  EXPECT_EQ(Characters::glyphIndex(list, "z"), 5);  // Not in the list: the cell of "b".
  EXPECT_EQ(Characters::glyphIndex("xyz", "q"), std::nullopt);
  EXPECT_EQ(Characters::cellOf(61), (Point{40, 40}));
}

TEST(InnLetters, AColumnLosesOnlyItsFirstCarriageReturnAndLineFeed) {
  EXPECT_EQ(Letters::columnCharacters("a\nb\nc"), (std::vector<std::string>{"a", "b", "\n", "c"}));
  EXPECT_EQ(Letters::columnCharacters("\r\n水 b"), (std::vector<std::string>{"水", " ", "b"}));
  EXPECT_DOUBLE_EQ(Letters::columnX(1), 535.5);
}

// A letter in letters is read along rows from the top, each letter as wide as its ink: set in columns, one letter to a
// line, an English reader read none of it. Characters that stand in columns keep them, from the right.
TEST(InnLetters, ALetterInAnAlphabetIsWrittenInRowsAndCharactersInColumns) {
  drive::Journey journey;
  journey.run("start until=toolkit");
  const auto letter = GameManager::gameBox->add<Letters>();
  letter->setTxt("To the Inn", "Innkeeper,dYour roomdwas warm.", "A Pilgrim");
  journey.run("wait 1s");
  letter->setTxt("To the Inn", "Innkeeper,dYour roomdwas warm.", "A Pilgrim");
  const auto& rows = letter->body();
  ASSERT_EQ(rows.size(), 3u);
  double above = Letters::rowY(1);
  for (const auto& row : rows) {
    EXPECT_GT(row->width(), 2 * row->height()) << row->imageName();
    EXPECT_DOUBLE_EQ(row->x(), rows.front()->x());
    EXPECT_GT(row->y(), above);
    EXPECT_LE(row->bounds().right(), 570);  // Clear of the close button at the paper's corner.
    above = row->y();
  }
  EXPECT_EQ(rows[1]->imageName(), "text:Your room");
  // The letters stand closer than the 40-pixel cells: "Your room" is narrower than nine of them.
  EXPECT_LT(rows[1]->width(), 9 * Characters::kCell * 0.8);

  letter->setTxt("客栈", "多谢d店家", "旅人");
  ASSERT_EQ(letter->body().size(), 2u);
  for (const auto& column : letter->body()) EXPECT_EQ(column->width(), Characters::kCell);
  EXPECT_DOUBLE_EQ(letter->body()[0]->x(), Letters::columnX(2));
  EXPECT_DOUBLE_EQ(letter->body()[1]->x(), Letters::columnX(3));
}

}  // namespace
