// The box of one slot. A tap selects it.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/dizi/role/DiziSlot.h"

class IconBox;

class MsgLeftItem : public RSprite {
 public:
  static constexpr EventType<> kSelect{"select", true};
  static constexpr double kSide = 88;

  explicit MsgLeftItem(const DiziSlot& slot);

  const DiziSlot& slot() const { return slot_; }
  const SlotItem& item() const { return item_; }
  void update(const SlotItem& item);
  void setSelect(bool selected, bool dispatch = false);

 private:
  const DiziSlot slot_;
  SlotItem item_;
  Ref<IconBox> icon_;
  Ref<DisplayObject> emptyLook_;  // Skill slots have none.
};
