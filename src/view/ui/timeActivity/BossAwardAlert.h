// The world boss's reward chests: for each chest its title, its item and what it holds, in words.
#pragma once

#include "ui/base/RSprite.h"

class BossAwardAlert : public RSprite {
 public:
  // The chest item of a row number, from 1; 0 for rows without one.
  static int chestItemOf(int rowNumber);

  BossAwardAlert();

 private:
  void build();

  Ref<CBigImages> sheet_;
};
