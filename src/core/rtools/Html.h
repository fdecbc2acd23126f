// Small builders of the html that text fields show. The text stays html; attribute values are escaped.
#pragma once

#include <string>
#include <string_view>

namespace RTools {

std::string textAddColor(std::string_view html, std::string_view color);
// For a plain text, such as a name that a player chose: it is escaped.
std::string plainInColor(std::string_view text, std::string_view color);
// With the first digit, a rank, picked out.
std::string withRankColored(std::string html);
// Leaves the text as it is when the colour is empty.
std::string _textAddColor(std::string_view html, std::string_view color);
// "3/20": a count against its limit, the count in its colour, and "/20" in another when one is given.
std::string countAgainstLimit(int count, int limit, std::string_view countColor, std::string_view limitColor = {});
// A size of 0 and an empty face are left out.
std::string formatHtmlText(std::string_view html, std::string_view color, int fontSize = 0, bool isCenter = false,
                           std::string_view face = {});

// "Attack +12.5%", the amount green for a gain and red otherwise.
std::string getAwardFloatMsg(std::string_view name, double amount, bool isPercentage = false);

}  // namespace RTools
