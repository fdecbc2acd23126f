// The award of one chapter; only chapters with a row end in the chapter-complete dialog.
#pragma once

#include "model/tb/Columns.h"

struct ChapterTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_CHAPTER;

  explicit ChapterTb(const Value& row) {
    copyColumns(row, CopyRule::Present,
                {{"chapter_id", chapter_id}, {"award", award}, {"desc1", desc1}, {"desc2", desc2}, {"note", note}});
  }

  int chapter_id = 0;
  int award = 0;
  std::string desc1;
  std::string desc2;
  std::string note;
};
