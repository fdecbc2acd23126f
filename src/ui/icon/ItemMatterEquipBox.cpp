/*
 * Adds the grade and highlight to the item box and refreshes both whenever the record changes.
 */
#include "ui/icon/ItemMatterEquipBox.h"

#include "model/tb/item/MatterTb.h"

namespace {

constexpr int kHighlightGrade = 9;

}  // namespace

ItemMatterEquipBox::ItemMatterEquipBox(Ref<MatterTb> record, double x, double y, int bigType, bool showBg)
    : ItemMatterTbBox(std::move(record), x, y, bigType, showBg) {
  // The base constructor runs its own `updateTb`, not the override below, so the grade is set
  // here.
  refreshDuan();
}

void ItemMatterEquipBox::updateTb(Ref<MatterTb> record) {
  ItemMatterTbBox::updateTb(std::move(record));
  refreshDuan();
}

// Grades 2 to 8 show digits, 9 and above also the highlight. Anything but equipment counts as 0
// and shows neither.
void ItemMatterEquipBox::refreshDuan() {
  const int grade = matterTb() && matterTb()->isEquip() ? matterTb()->duan : 0;
  grade >= kHighlightGrade ? playMC() : stopMC();
  setDuanVisible(grade > 1);
  setDuan(grade);
}
