// What the server says of one skill's next step ("UserSkillService.getSkillLevelUpInfo"), and the figures that the
// cultivation screens work out from it. A step answer read the same way carries only its cost.
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct InfoSkillLevelUp : RefCounted {
  InfoSkillLevelUp() = default;
  explicit InfoSkillLevelUp(const Value& answer);
  // A record that names only the item of a break-through.
  static Ref<InfoSkillLevelUp> needingMatter(const std::string& matter);

  // The relation with the teacher, never above its maximum.
  int relation() const;
  // The item's row id, the first comma-separated field; 0 when none is needed.
  int needMatterId() const;
  bool needsMatter() const { return !level_up_need_matter.empty(); }
  bool isFull() const { return exp >= level_up_full_exp; }

  int system_skill_id = 0;
  int level = 0;
  int exp = 0;
  int level_up_full_exp = 0;
  double need_wuhun = 0;  // The cost of one step.
  bool is_top = false;
  int teacher_id = 0;
  int teacher_realtion_num = 0;
  int teacher_realtion_max = 0;
  bool hasNeedMatter = false;  // Whether the answer named the item at all.
  std::string level_up_need_matter;
};

namespace SkillProgress {

// The whole part of min(100, exp * 100 / full); 0 when full is 0.
int percent(double exp, double full);
// "45.00%".
std::string percentText(int percent);
// What the library's ring shows: full for a skill without a next level, and for the three skills whose first level
// the server reports as empty.
int ringPercent(int percent, int skillId, bool hasNextLevel);
// The frame of the library's ring: frame 0 is empty, and the first frame of the sequence is the ring's outline.
int ringFrame(int percent, bool setBeforeAtlas);

}  // namespace SkillProgress
