// The body for a player resource, and for every reward that has no body of its own.
#pragma once

#include "model/drop/DropItem.h"
#include "ui/tips/TipsRow.h"

class TipsUserElement : public TipsRow<DropItem> {
 private:
  void fill(const Ref<DropItem>& reward) override;
};
