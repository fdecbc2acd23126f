// One good of the arena shop, with its price row and its item.
#pragma once

#include "model/tb/item/MatterTb.h"
#include "model/tb/shop/GoodsTb.h"

struct InfoShopMatterSilver {
  // Reads the two tables.
  explicit InfoShopMatterSilver(const Value& goods);

  int id = 0;       // The goods row; sent with a purchase.
  int item_id = 0;  // The item row.
  int need_sect_relation = 0;
  int need_credit = 0;  // Goods above the player's credit are not listed.
  int need_champion = 0;
  int user_sell_count = 0;
  bool chk_sect_relation = false;
  bool chk_credit = false;
  bool chk_champion = false;
  Ref<MatterTb> matterTb;
  Ref<GoodsTb> goodsTb;

  int price() const { return goodsTb ? goodsTb->sell_price : 0; }
};
