// The market's quantity dialog for normal goods: how many packs, what they cost and what gold is left.
#pragma once

#include <functional>

#include "model/drop/DropRecord.h"
#include "ui/base/RSprite.h"

class LfRtSeletPanel;

class Buy : public RSprite {
 public:
  // Queues the dialog; it then owns itself. `onBuy` gets the count chosen.
  Buy(DropRecord item, int price, std::function<void(int)> onBuy);

  // As many as the gold pays for; a price of 0 buys one at a time.
  static int largestCount(double gold, int price);

 private:
  void changed(int count);

  DropRecord item_;
  int price_;
  int count_ = 1;
  std::function<void(int)> onBuy_;
  Ref<LfRtSeletPanel> chooser_;
  std::function<void(double, double)> showCost_;
};
