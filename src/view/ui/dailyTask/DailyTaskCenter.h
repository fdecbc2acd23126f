// The task cards of the daily tasks, in a row that is dragged sideways. The cards are made again after a refresh.
#pragma once

#include "ui/base/RSprite.h"

class PScroll;
class PScrollContainer;

class DailyTaskCenter : public RSprite {
 public:
  DailyTaskCenter();

 private:
  void buildCards();

  Ref<PScrollContainer> cards_;
  Ref<PScroll> scroll_;
};
