// A reward that is neither an item nor one of the player's main balances.
#pragma once

#include "model/tb/Columns.h"
#include "model/tb/IconPath.h"

struct OtherResourceTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_OTHER_RESOURCE;

  // Goes through update, so the same record can later be filled again from another row.
  explicit OtherResourceTb(const Value& row) { update(row); }

  void update(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"id", id},
                 {"name", name},
                 {"type", type},
                 {"colors", colors},
                 {"description", description},
                 {"icon_id", icon_id},
                 {"price", price}});
  }

  // An icon_id of 12 gives "assets/images/icon/equipments/12.swf". A record without an icon still
  // gets a path, ending in "0.swf", so an empty result is no test for a missing icon.
  std::string iconURL() const { return iconPath("equipments", icon_id, IconKind::Movie); }

  int id = 0;
  std::string name;
  int type = 0;
  int colors = 0;
  std::string description;
  int icon_id = 0;
  int price = 0;
};
