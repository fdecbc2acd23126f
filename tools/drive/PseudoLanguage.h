// The language tables made over as phones' pseudo-locales make theirs, for `start lang=pseudo`: every text is
// bracketed, its letters accented and it is made 40 % longer. What shows unbracketed never came from the table, and
// what the fit rule cannot hold shows where.
#pragma once

#include <string>
#include <string_view>

namespace drive {

// Placeholders (%1%), markup tags, entities and the game's colour codes are kept as they are.
std::string pseudoText(std::string_view text);
// The text that pseudoText made this one of; empty where it is none that it made. The data tables are not made over:
// a text of theirs names a balance in the words that the language table held before.
std::string sourceText(std::string_view made);

// A copy of the application package in `folder`, files hard-linked, with every language table made over; made once.
// Returns the copy's path.
std::string pseudoPackage(const std::string& package, const std::string& folder);

}  // namespace drive
