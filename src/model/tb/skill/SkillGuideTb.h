// One recommended line of up to three skills.
#pragma once

#include "model/tb/Columns.h"

struct SkillGuideTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_SKILL_GUIDE;

  explicit SkillGuideTb(const Value& row) {
    copyColumns(row, CopyRule::SameNamed,
                {{"id", id},
                 {"tag", tag},
                 {"skill_1", skill_1},
                 {"rate_1", rate_1},
                 {"skill_2", skill_2},
                 {"rate_2", rate_2},
                 {"skill_3", skill_3},
                 {"miaoshu", miaoshu}});
  }

  int id = 0;
  int tag = 0;  // Tab of the recommendation screen.
  int skill_1 = 0;
  int rate_1 = 0;  // Chain grade between skills 1 and 2, stored one above the grade shown.
  int skill_2 = 0;
  int rate_2 = 0;
  int skill_3 = 0;
  std::string miaoshu;  // Advice, in server markup.
};
