// The description of an item.
#pragma once

#include "model/tb/item/MatterTb.h"
#include "ui/tips/TipsRow.h"

class TipsMatterDesc : public TipsRow<MatterTb> {
 private:
  void fill(const Ref<MatterTb>& item) override;
};
