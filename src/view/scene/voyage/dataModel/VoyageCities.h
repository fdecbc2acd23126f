// The eight trade cities of the sea: their names and pictures by id.
#pragma once

#include <string>

namespace VoyageCities {

inline constexpr int kFirst = 1;
inline constexpr int kLast = 8;

bool known(int cityId);
// The language text of a city's name; empty for an unknown city.
std::string name(int cityId);
// The picture of the city's name; empty for an unknown city, which shows none.
std::string namePicture(int cityId);

}  // namespace VoyageCities
