// The stats of equipment, with what refining adds now and at most.
#pragma once

#include "model/tb/item/MatterTb.h"
#include "ui/tips/TipsRow.h"

class TipsMatterAttr : public TipsRow<MatterTb> {
 private:
  void fill(const Ref<MatterTb>& item) override;
};
