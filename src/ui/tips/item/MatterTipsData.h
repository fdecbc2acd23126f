// The described form of the item tooltip, which reward icons carry and RTips draws.
#pragma once

#include "ui/tips/RTipsData.h"

class MatterTipsData : public RTipsData {
 public:
  // Applies the refine step to the record.
  explicit MatterTipsData(Ref<MatterTb> item, int refineId = 0);

  void update() override;
  // An item that cannot be sold says so all the same.
  void setShowPrice(bool show) { showPrice_ = show; }

  Ref<MatterTb> info;

 private:
  void addDescription();
  void addGems();

  bool showPrice_ = true;
};
