// The description of a skill.
#pragma once

#include "model/tb/skill/SkillTb.h"
#include "ui/tips/TipsRow.h"

// Holds a single text without a title; TipsSkillBasic::addDetails() puts a line above it and
// places it last.
class TipsSkillDesc : public TipsRow<SkillTb> {
 public:
  explicit TipsSkillDesc(double width = TipsElementsTools::ELEMENTS_WIDTH) : TipsRow(width) {}

 private:
  void fill(const Ref<SkillTb>& skill) override;
};
