// The icon of a piece of equipment, with its refine grade and the highlight of a high one.
#pragma once

#include "ui/icon/ItemMatterTbBox.h"

class ItemMatterEquipBox : public ItemMatterTbBox {
 public:
  explicit ItemMatterEquipBox(Ref<MatterTb> record = nullptr, double x = 0, double y = 0, int bigType = 1,
                              bool showBg = true);

  void updateTb(Ref<MatterTb> record) override;
  // For a record whose grade has changed in place.
  void refreshDuan();
};
