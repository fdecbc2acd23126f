// What the tooltip of a celebrity's skill is about.
#pragma once

#include "platform/base/Ref.h"

struct InfoMingrenSkill;
struct InfoMingrenTeacher;

struct InfoMingrenSkillTips : RefCounted {
  InfoMingrenSkillTips(Ref<InfoMingrenSkill> skill, Ref<InfoMingrenTeacher> teacher)
      : infoSkill(std::move(skill)), infoMingren(std::move(teacher)) {}

  Ref<InfoMingrenSkill> infoSkill;
  Ref<InfoMingrenTeacher> infoMingren;
};
