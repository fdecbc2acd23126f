/*
 * Passes the combat power entry to the shared own row, with power as its number.
 */
#include "view/ui/rank/RankUserBattle.h"

#include "view/ui/rank/RankOwnRow.h"

RankUserBattle::RankUserBattle(const InfoRankBottle& own) : RSprite(true) {
  constexpr uint32_t kNotRanked = 25004;
  RankRows::drawOwnRow(*this, kNotRanked, own.ranking, own.power, own.user_name, own.level, own.uid);
}
