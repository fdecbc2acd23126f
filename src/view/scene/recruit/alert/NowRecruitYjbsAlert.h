// One-key sure wins: the player chooses a count, and pays gold for their souls. Making it opens its dialog.
#pragma once

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class LfRtBotPanel;

class NowRecruitYjbsAlert : public RSprite {
 public:
  // The price and the souls are those of one win.
  NowRecruitYjbsAlert(int grade, int price, int souls);

 private:
  void setCount(int count);
  void confirm() const;

  const int grade_;
  const double price_;
  const double souls_;
  const double goldAtOpening_;
  int count_ = 1;
  Ref<LfRtBotPanel> cost_;
  Ref<TextField> tip_;
  Ref<RSprite> soulMark_;
  Ref<CBmpNumEasy> soulTotal_;
};
