// The screen after a battle: the grade, then the award or both sides' statistics, and the ways to replay and to leave.
#pragma once

#include "ui/base/RSprite.h"

class NowPKBattleScene;

class NowBattleResultPanel : public RSprite {
 public:
  // Over the scene's current report, in the scene's coordinates. `replay` is expected to dispose the screen.
  NowBattleResultPanel(NowPKBattleScene& scene, Action replay);

 private:
  void addBackground();
  void addButtons(Action replay);
  void addStatistics();
  void addHelp();
  void flyGradeIn();
  void gradeLanded();

  NowPKBattleScene& scene_;
  const bool showAward_;
  Ref<RSprite> awardLayer_;
  Ref<RSprite> buttons_;
};
