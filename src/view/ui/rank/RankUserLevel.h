// The player's own place in the level ranking, under the list.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/rank/InfoRankPanel.h"

class RankUserLevel : public RSprite {
 public:
  explicit RankUserLevel(const InfoRankLevel& own);
};
