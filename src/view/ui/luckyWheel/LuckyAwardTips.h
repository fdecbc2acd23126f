// The tip of a wheel prize: its icon, name and amount on the left, the prize's ordinary tooltip body on the right. One
// instance serves every slot for as long as the client runs.
#pragma once

#include "ui/tips/BasicTips.h"

class TipsBgContainer;

class LuckyAwardTips : public BasicTips {
 public:
  static constexpr double kSecondBoxX = 402;

  static LuckyAwardTips& getInstance();

  LuckyAwardTips();
  // The prize's drop {id, type, num}.
  Ref<BasicTips> open(const Value& drop);
  // The tips framework hides it and never frees it.
  void dispose() override {}

 protected:
  void prepareShow() override;
  void prepareHide() override;

 private:
  struct Box {
    Ref<TipsBgContainer> background;
    Ref<TipsContainerScalabel> scroller;
    Ref<TipsElements> body;
  };
  void empty(Box& box);

  Box left_;
  Box right_;
};
