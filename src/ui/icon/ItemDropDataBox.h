// The icon of a drop record of any type, with the drop tooltip. For its count, call `showOwnNum`.
#pragma once

#include <optional>

#include "model/drop/DropItem.h"
#include "model/drop/DropRecord.h"
#include "ui/icon/ItemDropBox.h"

class ItemDropDataBox : public ItemDropBox {
 public:
  explicit ItemDropDataBox(std::optional<DropRecord> data = {}, double x = 0, double y = 0, int bigType = 1,
                           bool showBg = true, bool isOpenTips = true);

  // Also sets the tip description, for owners that prefer it to the drop tooltip (`setOpenTips(true)`).
  void updateData(std::optional<DropRecord> data);
  const std::optional<DropRecord>& data() const { return data_; }
  // The reward's name and quality; empty when the tables do not know it.
  const Ref<DropItem>& itemData() const { return reward_; }

 private:
  std::optional<DropRecord> data_;
  Ref<DropItem> reward_;
};
