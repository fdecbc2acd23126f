// What a skill does in battle.
#pragma once

#include "model/tb/skill/SkillTb.h"
#include "ui/tips/TipsRow.h"

class TipsSkillEffect : public TipsRow<SkillTb> {
 public:
  explicit TipsSkillEffect(double width = TipsElementsTools::ELEMENTS_WIDTH) : TipsRow(width) {}

 private:
  void fill(const Ref<SkillTb>& skill) override;
};
