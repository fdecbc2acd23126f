// A skill's level, energy cost and five-elements value. In a narrow column the cost has a line of its own.
#pragma once

#include "model/tb/skill/SkillTb.h"
#include "ui/tips/TipsRow.h"

class TipsSkillAttr : public TipsRow<SkillTb> {
 public:
  explicit TipsSkillAttr(double width = TipsElementsTools::ELEMENTS_WIDTH) : TipsRow(width) {}

 private:
  void fill(const Ref<SkillTb>& skill) override;
};
