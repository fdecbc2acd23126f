// One handwritten letter of the inn.
#pragma once

#include "model/tb/Columns.h"

struct LettersTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_LETTERS;

  explicit LettersTb(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"id", id},
                 {"type", type},
                 {"title", title},
                 {"content", content},
                 {"name", name},
                 {"other_type", other_type},
                 {"letter_type", letter_type},
                 {"letter_count", letter_count},
                 {"user_text", user_text}});
  }

  int id = 0;
  int type = 0;
  std::string title;
  std::string content;
  std::string name;     // The sender.
  int other_type = 0;   // Where the flow goes once all letters of the type are read.
  int letter_type = 0;  // 1: the letters of the type are handed out one after another.
  int letter_count = 0;
  std::string user_text;  // The player's reply.
};
