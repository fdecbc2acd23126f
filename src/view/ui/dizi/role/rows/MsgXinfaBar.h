// The row of an inner art.
#pragma once

#include "view/ui/dizi/role/rows/MsgBar.h"

// Fills the shared row with an inner art's icon, type name and level, without comparing it to the
// slot's.
class ItemXinfaTbBox;

class MsgXinfaBar : public MsgBar {
 public:
  MsgXinfaBar(const Backgrounds& backgrounds, Handler onButton);

 private:
  void fill(const SlotItem& item, const SlotChoices& choices) override;

  Ref<ItemXinfaTbBox> icon_;
  Ref<TextField> level_;
};
