// The special buff of equipment; grey when it is worn where the buff is not in force.
#pragma once

#include "model/tb/item/MatterTb.h"
#include "ui/tips/TipsRow.h"

class TipsMatterBuff : public TipsRow<MatterTb> {
 private:
  void fill(const Ref<MatterTb>& item) override;
};
