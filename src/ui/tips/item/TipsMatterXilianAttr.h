// The wash attributes of equipment. One above the piece's star cap counts a star lower, and says so.
#pragma once

#include "model/tb/item/MatterTb.h"
#include "ui/tips/TipsRow.h"

class TipsMatterXilianAttr : public TipsRow<MatterTb> {
 private:
  void fill(const Ref<MatterTb>& item) override;
};
