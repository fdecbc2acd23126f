// The described form of the skill tooltip, which reward icons and chat links show through RTips.
#pragma once

#include "ui/tips/skill/SkillTipsBasicData.h"

class SkillTipsData : public SkillTipsBasicData {
 public:
  explicit SkillTipsData(Ref<SkillTb> skill) : SkillTipsBasicData(std::move(skill)) { isShowCloseBtn = true; }

  void update() override {
    RTipsData::update();
    addHead2();
    addType();
    addAttr();
    addEffect();
    addEffectAttr();
    addDesc();
  }
};
