// JSON texts and tests on loose values.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/Value.h"

namespace RTools {

// Reads JSON leniently. Null for the empty text; throws on a text that is no JSON.
Value josn(std::string_view text);
// The value as JSON; empty for null, false, 0 and the empty text.
std::string josnD(const Value& value);

// False for null, false, 0, NaN, the empty text and an empty list. An empty object counts as present.
bool IsNotNull(const Value& value);

// Whether one of the members of a list or an object reads as `n`.
bool objectToInt(double n, const Value& members);
// Whether two lists hold the same entries in the same order; 5 and "5" count as the same.
bool ArraySameArray(const Value& first, const Value& second);

// The most objects of one kind that a screen builds from one count of an answer: a few times the longest row or list
// any screen shows, and far below the display tree's own limit.
inline constexpr int kMostBuilt = 1000;
// A count from an answer of the things a screen builds one object for (rooms, slots, stars, rows): 0 for less than one
// or for no number. A count past `most` is no count that a server means, and building up to the display tree's limit
// took most of a minute: it is refused by a throw, which ends the turn before anything is built from it.
int countToBuild(const Value& count, int most = kMostBuilt);

// Whether the client's "major.minor.patch" is older than the server's.
bool updateApp(std::string_view clientVersion, std::string_view serverVersion);

// A request identifier in the 8-4-4-4-12 form.
std::string createGUID();

}  // namespace RTools
