// The skills that one celebrity teaches.
#pragma once

#include "model/tb/Columns.h"
#include "platform/data/Strings.h"

struct TeacherTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_TEACHER_SKILLS;

  explicit TeacherTb(const Value& row) {
    copyColumns(row, CopyRule::Present, {{"npcID", teacher_id}, {"skillID", skills}});
  }

  std::vector<std::string> skill_list() const { return split(skills, "|"); }

  int teacher_id = 0;
  std::string skills;  // Skill ids joined by "|".
};
