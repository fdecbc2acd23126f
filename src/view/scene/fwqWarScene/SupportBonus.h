// How the tournament writes the bonuses of gold inspirations, flowers and eggs: effects are fractions, shown times 100.
#pragma once

#include <string>
#include <utility>

struct SupportEffect;

namespace SupportBonus {

// The sign, then the value in red with "%"; a value below zero carries its own minus instead of the sign.
std::string value(double percent, bool add, int decimals = 2);
// A line of two values, %1% the base bonus and %2% the formation bonus, in the language text `textId`.
std::string line(int textId, double basePercent, double formationPercent, bool add, int baseDecimals = 2,
                 int formationDecimals = 2);
// The same for a table row's effects.
std::string effectLine(int textId, const SupportEffect& effect, bool add, int formationDecimals = 2);
// The whole bonus, base and formation: gold plus flowers minus eggs, each step cut toward zero.
std::pair<int, int> totals(const SupportEffect& gold, const SupportEffect& flowers, const SupportEffect& eggs);
// A count or level in red, for the lines that name them.
std::string red(double number);

}  // namespace SupportBonus
