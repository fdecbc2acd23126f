// The head of the skill tooltips in battle, which are narrow.
#pragma once

#include "ui/tips/skill/TipsSkillIconHead.h"

class TipsSkillIconHead2 : public TipsSkillIconHead {
 public:
  static constexpr double kWidth = 240;

  TipsSkillIconHead2() : TipsSkillIconHead(kWidth) {}
};
