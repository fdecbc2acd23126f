// The confirmation of one share: the message as it will be posted, and the button that posts it.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/dailyTask/InfoDailyTaskChuanyin.h"

class PAlertPanel;

class ChuanyinShare : public RSprite {
 public:
  explicit ChuanyinShare(InfoDailyTaskChuanyin entry);

  // Books a rewarded share: the tokens, and the entry that the share list drops.
  static void rewarded(const InfoDailyTaskChuanyin& entry, const Value& content);

 private:
  void post();

  const InfoDailyTaskChuanyin entry_;
  Weak<PAlertPanel> dialog_;
};
