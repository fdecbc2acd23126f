#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "view/scene/newHotel/HotelRules.h"

namespace {

using namespace newHotel::HotelRules;

std::vector<int> places(const char* rooms, int count) {
  return roomStates(rooms ? *Json::parse(rooms) : Value(), count);
}

TEST(InnRooms, PlacesFollowTheOpenedRoomsAndTheirNumber) {
  const char* three = R"([{"status": 1}, {"status": 2}, {"status": 3}])";
  EXPECT_EQ(places(three, 8), (std::vector<int>{1, 2, 3, kToOpen}));
  const char* four = R"([{"status": 1}, {"status": 1}, {"status": 1}, {"status": 1}])";
  EXPECT_EQ(places(four, 8), (std::vector<int>{1, 1, 1, 1, kToOpen, kClosed, kClosed, kClosed}));
  const char* eight = R"([{"status":1},{"status":1},{"status":1},{"status":1},{"status":1},{"status":1},
                          {"status":1},{"status":1}])";
  EXPECT_EQ(places(eight, 8), std::vector<int>(8, 1));
  // More rooms than places: the rest are not shown. No rooms at all: four places, the first to open.
  EXPECT_EQ(places(eight, 5), std::vector<int>(5, 1));
  EXPECT_EQ(places(nullptr, 8), (std::vector<int>{kToOpen, kClosed, kClosed, kClosed}));
  // A server's absurd number of places draws the two columns that the column has.
  EXPECT_EQ(places(four, 2000000000), (std::vector<int>{1, 1, 1, 1, kToOpen, kClosed, kClosed, kClosed}));
}

TEST(InnRooms, TheCounterSetsEmptyRoomsAgainstOpenedOnes) {
  EXPECT_EQ(roomCounter({1, 2, 3, kToOpen, kClosed}), "<font color='#B90000'>1</font>/3");
  EXPECT_EQ(roomCounter({kToOpen}), "<font color='#B90000'>0</font>/0");
}

TEST(InnGuests, PagesTurnRoundAndStayInRange) {
  EXPECT_EQ(pageCount(0), 0);
  EXPECT_EQ(pageCount(4), 1);
  EXPECT_EQ(pageCount(5), 2);
  EXPECT_EQ(turnPage(1, 2, true), 0);   // Forward on the last shows the first.
  EXPECT_EQ(turnPage(0, 2, false), 1);  // Backward on the first shows the last.
  EXPECT_EQ(turnPage(0, 0, false), 0);
  EXPECT_EQ(pageInRange(1, 1), 0);
  EXPECT_EQ(pageInRange(0, 0), 0);
  EXPECT_EQ(pageText(1, 0), "<font color='#ffea00'>1</font>/1");
}

TEST(InnBars, StarsAndThePlaqueTime) {
  EXPECT_EQ(stars(7), std::make_pair(1, 2));
  EXPECT_EQ(stars(10), std::make_pair(2, 0));
  EXPECT_EQ(stars(0), std::make_pair(0, 0));
  // The bar draws what its end holds, big stars first.
  EXPECT_EQ(barStars(7), std::make_pair(1, 2));
  EXPECT_EQ(barStars(33), std::make_pair(6, 1));
  EXPECT_EQ(barStars(34), std::make_pair(6, 1));
  EXPECT_EQ(barStars(2000000000), std::make_pair(7, 0));
  EXPECT_EQ(plaqueSeconds(*Json::parse(R"({"effect_last_time": 0, "all_last_time": "120"})")), 120);
  EXPECT_EQ(plaqueSeconds(*Json::parse(R"({})")), 0);
}

}  // namespace
