// The wash stars of equipment. A high or full count shines, star after star.
#pragma once

#include "model/tb/item/MatterTb.h"
#include "ui/tips/TipsRow.h"

class TipsMatterXilianStar : public TipsRow<MatterTb> {
 private:
  void fill(const Ref<MatterTb>& item) override;
};
