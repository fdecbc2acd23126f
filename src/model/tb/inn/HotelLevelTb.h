// What one star level of the inn brings.
#pragma once

#include "model/tb/Columns.h"
#include "platform/data/Strings.h"

struct HotelLevelTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_HOTEL_UPLEVEL;

  explicit HotelLevelTb(const Value& row) {
    copyColumns(row, CopyRule::Direct, {{"star", star}, {"content", content}});
  }

  /// The lines of `content`. The table really does separate them with the letter "d".
  std::vector<std::string> stringList() const { return split(content, "d"); }

  int star = 0;
  std::string content;
};
