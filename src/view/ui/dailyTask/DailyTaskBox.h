// One task card: the task's text and picture on a scroll, its progress or its claim button, and its token reward.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/dailyTask/InfoDailyTaskPanel.h"

class PBmpButton;

class DailyTaskBox : public RSprite {
 public:
  explicit DailyTaskBox(InfoDailyTaskSingle task);

  // "3/5" with the progress and the slash in red.
  static std::string progressHtml(int done, int needed);

 private:
  void claim();

  const InfoDailyTaskSingle task_;
  Ref<PBmpButton> claim_;
};
