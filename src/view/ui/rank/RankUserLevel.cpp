/*
 * Passes the level entry to the shared own row, with level as its number.
 */
#include "view/ui/rank/RankUserLevel.h"

#include "view/ui/rank/RankOwnRow.h"

RankUserLevel::RankUserLevel(const InfoRankLevel& own) : RSprite(true) {
  constexpr uint32_t kNotRanked = 25003;
  RankRows::drawOwnRow(*this, kNotRanked, own.ranking, own.level, own.userName, own.level, own.uid);
}
