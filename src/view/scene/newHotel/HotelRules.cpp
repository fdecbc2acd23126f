/*
 * Plain calculations that depend on their arguments alone. Pages count from 0; roomCounter tallies
 * the list that roomStates builds, and barStars trims the pair that stars returns.
 */
#include "view/scene/newHotel/HotelRules.h"

#include <algorithm>

#include "platform/data/Strings.h"

namespace newHotel::HotelRules {

// Rounds up: 4 guests fill one page, 5 need (5 + 3) / 4 = 2.
int pageCount(int guests) { return guests <= 0 ? 0 : (guests + kCardsPerPage - 1) / kCardsPerPage; }

int turnPage(int page, int pages, bool forward) {
  if (forward) return page + 1 < pages ? page + 1 : 0;
  return page > 0 ? page - 1 : std::max(0, pages - 1);
}

int pageInRange(int page, int pages) { return page < pages ? page : std::max(0, pages - 1); }

std::string pageText(int number, int pages) {
  return concat("<font color='#ffea00'>", number, "</font>/", pages == 0 ? 1 : pages);
}

std::vector<int> roomStates(const Value& rooms, int places) {
  const int opened = rooms.isList() ? static_cast<int>(rooms.size()) : 0;
  // Below four opened rooms the column shows four places whatever was asked: two rooms with places
  // 8 give their two states, then kToOpen and kClosed.
  if (opened < 4) places = 4;
  places = std::min(places, kMostPlaces);
  std::vector<int> states;
  for (int i = 0; i < places; ++i) {
    if (i < opened) {
      states.push_back(rooms[i]["status"].toInt());
    } else {
      states.push_back(i == opened ? kToOpen : kClosed);
    }
  }
  return states;
}

std::string roomCounter(const std::vector<int>& states) {
  const auto empty = std::ranges::count(states, kEmpty);
  // Relies on kEmpty, kOccupied and kDirty being consecutive values.
  const auto opened = std::ranges::count_if(states, [](int state) { return state >= kEmpty && state <= kDirty; });
  return concat("<font color='#B90000'>", empty, "</font>/", opened);
}

std::pair<int, int> stars(int level) {
  if (level < 1) return {0, 0};
  return {level / 5, level % 5};
}

std::pair<int, int> barStars(int level) {
  const auto [big, small] = stars(level);
  const int shownBig = std::min(big, kMostBarStars);
  // Small stars get only the room left: level 34 is 6 big and 4 small, drawn as 6 and 1.
  return {shownBig, std::min(small, kMostBarStars - shownBig)};
}

int plaqueSeconds(const Value& base) {
  return std::max(base["effect_last_time"].toInt(), base["all_last_time"].toInt());
}

}  // namespace newHotel::HotelRules
