// The level that an item needs.
#pragma once

#include "model/tb/item/MatterTb.h"
#include "ui/tips/TipsRow.h"

class TipsMatterLevel : public TipsRow<MatterTb> {
 private:
  void fill(const Ref<MatterTb>& item) override;
};
