// A row of the first kills: the boss and its chapter, and the killer with the replay, or the mark of a boss that
// stands.
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/ui/rank/InfoRankPanel.h"

class RankKillSingle : public BasicPageRender<InfoRankKill> {
 public:
  // A row only shows: its killer's name and replay take their own taps, and a press on the rest goes on to the list,
  // which turns its pages.
  RankKillSingle() { setMouseEnabled(false, InputOff::kShowOnly); }

  // The data that opens the replay of a first kill.
  static Value replayData(int pkId);

 protected:
  void render() override;
};
