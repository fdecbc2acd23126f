// A skill that can go on a rescue fighter, or that one wears at a position.
#pragma once

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct SkillTb;

namespace rescuegirls {

struct VoSkill : RefCounted {
  explicit VoSkill(const Value& data = {}) { update(data); }
  void update(const Value& data);

  int systemSkillID = 0;
  int systemSkillNode = 0;
  int needSmart = 0;  // The comprehension it needs.
  int position = 0;
  int rate = -1;
  int id = 0;
  int need_zhenqi = 0;
  int exp = 0, colors = 0, level = 0;
  Ref<SkillTb> skillTb;
  int need_user_level = 0;
  int pos_id = 0;  // On a fighter, 1 to 3.
  int upPos = 0;   // 1 while the edited fighter wears it.
};

}  // namespace rescuegirls
