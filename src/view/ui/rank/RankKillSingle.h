// A row of the first kills: the boss and its chapter, and the killer with the replay, or the mark of a boss that
// stands.
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/ui/rank/InfoRankPanel.h"

class RankKillSingle : public BasicPageRender<InfoRankKill> {
 public:
  // The data that opens the replay of a first kill.
  static Value replayData(int pkId);

 protected:
  void render() override;
};
