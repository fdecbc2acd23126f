// One ship level.
#pragma once

#include "model/tb/Columns.h"

// Copies one TB_SHIPPING_SHIP row into fields at construction, with ship_id and level in separate
// fields.
struct VoyageBoatLevelTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_SHIPPING_SHIP;

  explicit VoyageBoatLevelTb(const Value& row) {
    copyColumns(row, CopyRule::Present,
                {{"ship_id", ship_id},
                 {"level", level},
                 {"name", name},
                 {"desc", desc},
                 {"volume", volume},
                 {"supply_cost", supply_cost},
                 {"need_exp", need_exp},
                 {"icon", icon}});
  }

  int ship_id = 0;
  int level = 0;
  std::string name;
  std::string desc;
  // ShippingGoodsTb::volume is the room that one unit takes, so a ship with room for 100 holds 20
  // units of volume 5.
  int volume = 0;  // Cargo room.
  int supply_cost = 0;
  int need_exp = 0;  // Ship experience needed to reach this level.
  int icon = 0;
};
