// One piece of equipment as the bag and the gem screens list it. Its gem slots are `matterTb->gems`.
#pragma once

#include "model/item/InfoPackItem.h"

struct InfoEquip : InfoPackItem {
  explicit InfoEquip(const Value& row) : InfoPackItem(row) {
    copyColumns(row, CopyRule::Direct,
                {{"refine_id", refineId},
                 {"duan", duan},
                 {"normal", normal},
                 {"hp", hp},
                 {"attack", attack},
                 {"defense", defense},
                 {"shenfa", shenfa},
                 {"bone", bone},
                 {"in_force", inForce},
                 {"price", price},
                 {"progress", progress},
                 {"max_xilian_id", max_xilian_id},
                 {"suffix", suffix}});
    matterTb->updateEquipment(row);
    matterTb->price = price;
  }

  int refineId = 0;
  int duan = 0;  // The refine grade as the server states it.
  int normal = 0;
  int hp = 0, attack = 0, defense = 0, shenfa = 0, bone = 0, inForce = 0;
  int price = 0;
  std::string progress;
  int max_xilian_id = 0;  // The number of wash slots.
  int suffix = 0;
};
