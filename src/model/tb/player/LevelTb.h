// The needs and goals of one player level.
#pragma once

#include "model/tb/Columns.h"

// Copies one TB_LEVEL row into fields at construction. The goals come in two groups, dx and zm,
// each with four pairs of a type and a description. Only the first dx description is held as
// ReplacedText and read through a method; the other seven are plain public strings.
struct LevelTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_LEVEL;

  explicit LevelTb(const Value& row) {
    // Each pair gives the column's name in the table and the field that receives it, so a new
    // column needs a field below and a pair here.
    copyColumns(row, CopyRule::SameNamed,
                {{"level", level},
                 {"need_exp", need_exp},
                 {"need_silver", need_silver},
                 {"need_social_exp", need_social_exp},
                 {"need_action_exp", need_action_exp},
                 {"need_wood", need_wood},
                 {"need_stone", need_stone},
                 {"need_iron", need_iron},
                 {"dx_aim_type_1", dx_aim_type_1},
                 {"dx_aim_desc_1", dx_aim_desc_1_},
                 {"dx_aim_type_2", dx_aim_type_2},
                 {"dx_aim_desc_2", dx_aim_desc_2},
                 {"dx_aim_type_3", dx_aim_type_3},
                 {"dx_aim_desc_3", dx_aim_desc_3},
                 {"dx_aim_type_4", dx_aim_type_4},
                 {"dx_aim_desc_4", dx_aim_desc_4},
                 {"zm_aim_type_1", zm_aim_type_1},
                 {"zm_aim_desc_1", zm_aim_desc_1},
                 {"zm_aim_type_2", zm_aim_type_2},
                 {"zm_aim_desc_2", zm_aim_desc_2},
                 {"zm_aim_type_3", zm_aim_type_3},
                 {"zm_aim_desc_3", zm_aim_desc_3},
                 {"zm_aim_type_4", zm_aim_type_4},
                 {"zm_aim_desc_4", zm_aim_desc_4}});
  }

  // Copy the string if it must outlive this record, since only a reference is handed out.
  const std::string& dx_aim_desc_1() const { return dx_aim_desc_1_.text(); }

  int level = 0;
  int need_exp = 0;  // Experience needed to rise to the next level.
  int need_silver = 0;
  int need_social_exp = 0;
  int need_action_exp = 0;
  int need_wood = 0;
  int need_stone = 0;
  int need_iron = 0;
  // The goal types are strings, unlike the need amounts above, so compare them as text.
  std::string dx_aim_type_1;
  std::string dx_aim_type_2;
  std::string dx_aim_desc_2;
  std::string dx_aim_type_3;
  std::string dx_aim_desc_3;
  std::string dx_aim_type_4;
  std::string dx_aim_desc_4;
  std::string zm_aim_type_1;
  std::string zm_aim_desc_1;
  std::string zm_aim_type_2;
  std::string zm_aim_desc_2;
  std::string zm_aim_type_3;
  std::string zm_aim_desc_3;
  std::string zm_aim_type_4;
  std::string zm_aim_desc_4;

 private:
  // The trailing underscore keeps the field apart from the method that bears the column's name.
  ReplacedText dx_aim_desc_1_;
};
