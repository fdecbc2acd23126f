// One equipment set, and the thresholds at which all sets give their bonuses.
#pragma once

#include <vector>

#include "model/tb/Columns.h"

struct TaozhuangTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_TAOZHUANG;

  struct Threshold {
    int effect_num = 0;      // The count to reach.
    std::string textColumn;  // The column of a set's row that describes the bonus.
  };

  explicit TaozhuangTb(const Value& row);

  // Each from low to high, read once.
  static const std::vector<Threshold>& effectNumList();  // Pieces worn.
  static const std::vector<Threshold>& starNumList();    // Sum of the pieces' wash stars.
  static const std::vector<Threshold>& forgeNumList();   // Lowest refine grade of a full set.

  std::vector<std::string> bonusTexts(const std::vector<Threshold>& thresholds) const;

  int id = 0;
  std::string name;
  std::string description;  // In server markup.
  int colors = 0;
  int menpai = 0;  // Its sect; 0 for none.
  Value data;      // The whole row.
};
