// One of a disciple's nine slots, and what can stand in it.
#pragma once

#include "model/disciple/InfoDiziNpcBody.h"
#include "view/ui/dizi/data/DiziEvents.h"

struct DiziSlot {
  bool operator==(const DiziSlot&) const = default;

  SlotKind kind = SlotKind::None;
  int type = 0;  // For gear: weapon, armour or accessory.
  int position = 1;
};

// At most one is set.
struct SlotItem {
  bool operator==(const SlotItem&) const = default;
  explicit operator bool() const { return equip || skill || xinfa; }

  Ref<InfoDiziEquip> equip;
  Ref<InfoDiziSkill> skill;
  Ref<InfoDiziXinfa> xinfa;
};
