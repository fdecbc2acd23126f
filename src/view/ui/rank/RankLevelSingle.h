// A row of the level ranking.
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/ui/rank/InfoRankPanel.h"

class RankLevelSingle : public BasicPageRender<InfoRankLevel> {
 protected:
  void render() override;
};
