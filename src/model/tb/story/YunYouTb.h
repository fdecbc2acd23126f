// One wandering encounter.
#pragma once

#include "model/tb/Columns.h"

// Copies a TB_YUNYOU row into fields. updateVO can run again on the same record, and a column that
// is absent, 0 or empty then keeps the earlier value, so it cannot set a level back to 0.
struct YunYouTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_YUNYOU;

  explicit YunYouTb(const Value& row) { updateVO(row); }

  void updateVO(const Value& row) {
    copyColumns(row, CopyRule::Truthy,
                {{"id", id},
                 {"item_id", itemId},
                 {"name", name},
                 {"icon_id", iconId},
                 {"description", describe},
                 {"level", level},
                 {"color", color}});
  }

  int id = 0;
  int itemId = 0;  // A drop id, not an item id.
  std::string name;
  int iconId = 0;
  std::string describe;
  int level = 0;
  int color = 0;
};
