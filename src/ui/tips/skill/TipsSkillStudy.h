// How far the player has got with a skill that a celebrity teaches, or what the lesson needs.
#pragma once

#include "model/celebrity/InfoMingrenSkillTips.h"
#include "ui/tips/TipsRow.h"

class TipsSkillStudy : public TipsRow<InfoMingrenSkillTips> {
 private:
  void fill(const Ref<InfoMingrenSkillTips>& info) override;
};
