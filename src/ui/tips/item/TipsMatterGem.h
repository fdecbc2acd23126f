// The gem sockets of equipment, and what the gems in them give.
#pragma once

#include "model/tb/item/MatterTb.h"
#include "ui/tips/TipsRow.h"

class TipsMatterGem : public TipsRow<MatterTb> {
 private:
  void fill(const Ref<MatterTb>& item) override;
};
