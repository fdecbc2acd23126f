// A row of the combat power ranking.
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/ui/rank/InfoRankPanel.h"

class RankBattleSingle : public BasicPageRender<InfoRankBottle> {
 protected:
  void render() override;
};
