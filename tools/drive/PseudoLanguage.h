// The language tables made over as phones' pseudo-locales make theirs, for `start lang=pseudo`: every text is
// bracketed, its letters accented and it is made 40 % longer. What shows unbracketed never came from the table, and
// what the fit rule cannot hold shows where.
#pragma once

#include <string>
#include <string_view>

namespace drive {

// Placeholders (%1%), markup tags, entities and the game's colour codes are kept as they are.
std::string pseudoText(std::string_view text);

// A copy of the application package in `folder`, files hard-linked, with every language table made over; made once.
// Returns the copy's path.
std::string pseudoPackage(const std::string& package, const std::string& folder);

}  // namespace drive
