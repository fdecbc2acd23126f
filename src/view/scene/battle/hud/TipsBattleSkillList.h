// The tip of a fighter (an InfoNPCData) in battle: a column for each skill, and the inner art above the last of them.
#pragma once

#include "ui/tips/BasicTips.h"

class TipsBattleSkillList : public BasicTips {
 public:
  static constexpr int TIPS_WIDTH = 260, TIPS_HEIGHT = 450;  // Of one skill's column.

  TipsBattleSkillList();
};
