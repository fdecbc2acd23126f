// One entry of the skill atlas.
#pragma once

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"

struct SkillMapTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_SKILL_MAP;

  explicit SkillMapTb(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"skill_id", skill_id}, {"skill_type", skill_type}, {"skill_order", skill_order}, {"area", area}});
    skillTb = getTb<SkillTb>(skill_id);
    if (!skillTb) return;
    colors = skillTb->colors;
    node = skillTb->node;
  }

  int skill_id = 0;
  int skill_type = 0;  // The atlas tab, 1 to 7.
  int skill_order = 0;
  int area = 0;  // Which editions show it; 0 for all.
  Ref<SkillTb> skillTb;
  int colors = 0;
  int node = 0;
};
