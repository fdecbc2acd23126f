// The quantity dialog of the market's normal goods and the gold store: how many, what they cost and what gold is left.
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

 protected:
  // With the caller's icon and name.
  Buy(Ref<DisplayObject> icon, const std::string& nameHtml, uint32_t nameColor, int price,
      std::function<void(int)> onBuy);

 private:
  void build(Ref<DisplayObject> icon, const std::string& nameHtml, uint32_t nameColor);

  void changed(int count);

  int price_;
  int count_ = 1;
  std::function<void(int)> onBuy_;
  Ref<LfRtSeletPanel> chooser_;
  std::function<void(double, double)> showCost_;
};
