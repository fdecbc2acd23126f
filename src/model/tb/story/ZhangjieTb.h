// The title of one chapter.
#pragma once

#include "model/tb/Columns.h"

struct ZhangjieTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_ZHANGJIE;

  explicit ZhangjieTb(const Value& row) { update(row); }

  void update(const Value& row) {
    copyColumns(
        row, CopyRule::Direct,
        {{"id", id}, {"zhangjie_name", zhangjieName_}, {"book_name", book_name}, {"zhangjie_part", zhangjie_part}});
  }

  const std::string& zhangjieName() const { return zhangjieName_.text(); }

  int id = 0;
  int book_name = 0;      // Number of the book.
  int zhangjie_part = 0;  // Number of the part within the book.

 private:
  ReplacedText zhangjieName_;
};
