// One guest of the inn. A talk script is lines joined by "|", each a speaker letter, "`" and the words.
#pragma once

#include "model/tb/Columns.h"

struct INNNpcTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_INN_NPC;

  explicit INNNpcTb(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"npc_id", id},
                 {"name", name_},
                 {"figure", figure},
                 {"show_text", show_text},
                 {"win_text", win_text},
                 {"lose_text", lose_text},
                 {"pic_id", pic_id},
                 {"pic_text", pic_text_},
                 {"award_text", award_text_}});
  }

  const std::string& name() const { return name_.text(); }
  const std::string& pic_text() const { return pic_text_.text(); }
  const std::string& award_text() const { return award_text_.text(); }

  int id = 0;
  int figure = 0;
  std::string show_text;
  std::string win_text;
  std::string lose_text;
  int pic_id = 0;  // Picture shown before the talk; 0 for none.

 private:
  ReplacedText name_;
  ReplacedText pic_text_;
  ReplacedText award_text_;
};
