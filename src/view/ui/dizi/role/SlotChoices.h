// What a slot holds, what else could go there, and in which order the player is offered it.
#pragma once

#include <tuple>

#include "model/disciple/InfoDiziNpc.h"
#include "view/ui/dizi/role/DiziSlot.h"

struct SlotChoices {
  // From the disciple cache. Carried things that have not arrived yet count as none.
  SlotChoices(int npcID, const DiziSlot& slot);

  // What the slot holds, then the free things of its kind, the best that he can use first.
  std::vector<SlotItem> list() const;
  // Whether he has the level for gear, or the comprehension for a skill in place of the slot's own.
  bool canTake(const SlotItem& item) const;
  // The first free skill that he can take in place of the slot's own and that ranks above it in the list, or none.
  SlotItem strongerSkill() const;
  // How the list ranks skills that he can take, the stronger first.
  static std::tuple<int, int, int> skillRank(const InfoDiziSkill& skill);

  DiziSlot slot;
  Ref<InfoDiziNpc> disciple;  // None for one who is known only as cheering.
  Ref<InfoDiziNpcBody> body;
  SlotItem current;
};
