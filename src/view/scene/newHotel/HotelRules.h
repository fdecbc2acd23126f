// The inn's rules that need no display: pages of guests, the room places, the stars of a level, the plaque's time.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/data/Value.h"

namespace newHotel::HotelRules {

inline constexpr int kCardsPerPage = 4;
// The room column has two columns of four places: a server's larger number of places shows as many as fit.
inline constexpr int kMostPlaces = 8;
// The stars at the end of the bottom bar that the narrowest stage holds.
inline constexpr int kMostBarStars = 7;

// Pages for that many guests, at least 0.
int pageCount(int guests);
// The page after (or before) `page`, wrapping round; never below 0.
int turnPage(int page, int pages, bool forward);
// A page that is past the end comes back to the last one.
int pageInRange(int page, int pages);
// "<font color='#ffea00'>n</font>/m", with m at least 1.
std::string pageText(int number, int pages);

// The state of each room place (1 empty, 2 occupied, 3 dirty, 4 to open, 5 closed) for a room list and the
// number of places, at most kMostPlaces.
enum RoomState { kEmpty = 1, kOccupied = 2, kDirty = 3, kToOpen = 4, kClosed = 5 };
std::vector<int> roomStates(const Value& rooms, int places);
// Empty rooms against opened rooms, the empty count in red.
std::string roomCounter(const std::vector<int>& states);

// Big stars for every five levels, small ones for the rest.
std::pair<int, int> stars(int level);
// Of those, the big and small stars that the bar draws: the big ones first, kMostBarStars in all at most.
std::pair<int, int> barStars(int level);
// The plaque shows while the longer of its two times runs.
int plaqueSeconds(const Value& base);

}  // namespace newHotel::HotelRules
