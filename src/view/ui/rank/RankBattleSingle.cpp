/*
 * Draws rank, power and player name through the helpers and columns of RankRows, clearing the old
 * row first.
 */
#include "view/ui/rank/RankBattleSingle.h"

#include "view/ui/rank/RankRows.h"

void RankBattleSingle::render() {
  disposeChildren();
  if (isNull()) return;
  RankRows::addRank(*this, data().ranking);
  RankRows::addNumber(*this, RankRows::kNumberX, data().power);
  RankRows::addPlayerName(*this, RankRows::kNameX, data().user_name, data().level, data().uid);
}
