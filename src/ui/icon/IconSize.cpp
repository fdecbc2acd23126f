/*
 * Holds the measures in tables and picks a row by class number. Drops and skills check their own
 * special classes first and leave the rest to the common table.
 */
#include "ui/icon/IconSize.h"

#include <iterator>

namespace {

// Class n is row n - 1. Class 4 leaves an icon of 106 - 2 * 12.5 = 81.
constexpr IconSize kSizes[] = {
    {"icon_item_bg_80", 80, 8, "item_80x80", 93, 80, 80},
    {"icon_item_bg", 70, 6, "item_70x70", 82, 70, 70},
    {"icon_item_bg_1", 70, 3, "item_70x70", 82, 70, 70},
    {"icon_item_bg_100", 106, 12.5, "item_100x100", 116, 100, 106},
    {"icon_item_bg_type_5", 89, 12, "item_70x70", 83, 80, 80},
    {"icon_item_bg_type_6", 92, 14, "item_80x80", 93, 80, 80},
};
// Differs from the common class 5 only in `movieSide`, 82 instead of 83.
constexpr IconSize kDropClass5{"icon_item_bg_type_5", 89, 12, "item_70x70", 82, 80, 80};
constexpr IconSize kDropClass7{"icon_item_bg_82", 82, 10, "item_82x82", 94, 80, 80};
constexpr IconSize kSkillClass0{nullptr, 89, 12, nullptr, 0, 80, 80};

}  // namespace

// Numbers outside the table, such as 0 or 7, take the first row.
IconSize IconSize::of(int bigType) { return kSizes[bigType >= 1 && bigType <= std::ssize(kSizes) ? bigType - 1 : 0]; }

IconSize IconSize::ofDrop(int bigType) {
  if (bigType == 5) return kDropClass5;
  return bigType == 7 ? kDropClass7 : of(bigType);
}

IconSize IconSize::ofSkill(int bigType) { return bigType == 0 ? kSkillClass0 : of(bigType); }
