/*
 * Builds a level ranking row from its entry; the level is both the number and the name's colour.
 */
#include "view/ui/rank/RankLevelSingle.h"

#include "view/ui/rank/RankRows.h"

void RankLevelSingle::render() {
  disposeChildren();
  if (isNull()) return;
  RankRows::addRank(*this, data().ranking);
  RankRows::addNumber(*this, RankRows::kNumberX, data().level);
  RankRows::addPlayerName(*this, RankRows::kNameX, data().userName, data().level, data().uid);
}
