// The tooltip of a skill record: `BasicTips::open<TipsSkill>(skill)`.
#pragma once

#include "ui/tips/BasicTips.h"
#include "ui/tips/skill/TipsSkillBasic.h"

class TipsSkill : public BasicTips {
 public:
  TipsSkill() {
    const auto rows = addScrollingBody()->append<TipsSkillBasic>();
    rows->addHead();
    rows->addDetails();
  }
};
