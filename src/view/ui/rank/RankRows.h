// The parts that the rankings' rows share: the rank, the number in digits and a player's name with its menu.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

namespace RankRows {

inline constexpr Size kRow{820, 68};
inline constexpr double kRankX = 20;
inline constexpr double kNumberX = 300;
inline constexpr double kNameX = 540;

// Ranks 1 to 3 on the first background with their pictures, any other on the second as a number.
void addRank(RSprite& row, int rank);
void addNumber(RSprite& row, double x, double number);
// The name in the colour of its level, fitted to the row's end; a tap opens the player's menu.
Ref<TextField> addPlayerName(RSprite& row, double x, const std::string& name, int level, int uid);

}  // namespace RankRows
