// The head of a skill tooltip: icon, name and martial way. In a narrow column the way has a line of its own.
#pragma once

#include "model/tb/skill/SkillTb.h"
#include "ui/tips/TipsRow.h"

class TipsSkillIconHead : public TipsRow<SkillTb> {
 public:
  explicit TipsSkillIconHead(double width = TipsElementsTools::ELEMENTS_WIDTH) : TipsRow(width) {}

 private:
  void fill(const Ref<SkillTb>& skill) override;
};
