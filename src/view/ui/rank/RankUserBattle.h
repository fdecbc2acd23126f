// The player's own place in the combat power ranking, under the list.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/rank/InfoRankPanel.h"

class RankUserBattle : public RSprite {
 public:
  explicit RankUserBattle(const InfoRankBottle& own);
};
