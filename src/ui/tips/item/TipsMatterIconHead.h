// The head of an item tooltip: icon, name with refine grade, and the combat power of equipment.
#pragma once

#include "model/tb/item/MatterTb.h"
#include "ui/tips/TipsRow.h"

class TipsMatterIconHead : public TipsRow<MatterTb> {
 private:
  void fill(const Ref<MatterTb>& item) override;
};
