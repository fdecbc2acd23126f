#include <gtest/gtest.h>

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

}  // namespace
