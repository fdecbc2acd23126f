// One-key recruiting: the server plays out a run of games for silver, and the dialog shows what they brought. Making it
// opens the dialog.
#pragma once

#include "ui/base/RSprite.h"

class NowRecruitLoadingBar;
class PAlertPanel;
class YjbyResultPanel;

class NowRecruitYjbyAlert : public RSprite {
 public:
  NowRecruitYjbyAlert(int cost, int grade);

 private:
  struct Winnings;

  void addStartView(int cost);
  void start();
  void run(const Winnings& winnings);

  const int grade_;
  Weak<PAlertPanel> dialog_;
  Ref<RSprite> startView_;
  Ref<NowRecruitLoadingBar> bar_;
  Ref<YjbyResultPanel> result_;
};
