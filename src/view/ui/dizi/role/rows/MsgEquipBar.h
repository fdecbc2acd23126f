// The row of a piece of gear, which it compares with the piece in the slot.
#pragma once

#include "view/ui/dizi/role/rows/MsgBar.h"

class ItemMatterTbBox;

class MsgEquipBar : public MsgBar {
 public:
  MsgEquipBar(const Backgrounds& backgrounds, Handler onButton);

 private:
  void fill(const SlotItem& item, const SlotChoices& choices) override;

  Ref<ItemMatterTbBox> icon_;
  Ref<TextField> level_;
  Ref<RSprite> comparison_;
};
