// What an item sells for.
#pragma once

#include "model/tb/item/MatterTb.h"
#include "ui/tips/TipsRow.h"

class TipsMatterPrice : public TipsRow<MatterTb> {
 private:
  void fill(const Ref<MatterTb>& item) override;
};
