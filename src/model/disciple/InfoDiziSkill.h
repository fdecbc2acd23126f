// One martial skill, carried by a disciple or lying free.
#pragma once

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"

struct InfoDiziSkill : RefCounted {
  explicit InfoDiziSkill(const Value& data) {
    copyColumns(data, CopyRule::Direct,
                {{"system_skill_id", systemSkillID},
                 {"system_skill_node", systemSkillNode},
                 {"need_smart", needSmart},
                 {"position", position},
                 {"colors", colors},
                 {"level", level}});
    skillTb = getTb<SkillTb>(systemSkillID);
  }

  int systemSkillID = 0;
  int systemSkillNode = 0;  // The same for all levels of the skill.
  int needSmart = 0;        // Comprehension that it takes while carried.
  int position = 0;         // Slot 1 to 3; 0 while free.
  int colors = 0;
  int level = 0;
  Ref<SkillTb> skillTb;  // None for an unknown skill.
};
