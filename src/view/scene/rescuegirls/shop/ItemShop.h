// One goods cell of the black market: the goods with its name, the price in the rescue's currency, and the buy
// button, or the sold-out stamp.
#pragma once

#include <functional>

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

class ItemDropDataBox;
class PBmpButton;

namespace rescuegirls {

class ItemShop : public BasicPageRender<Value> {
 public:
  static constexpr Size kSize{315, 245};

  explicit ItemShop(std::function<void(ItemShop&)> onBuy) : onBuy_(std::move(onBuy)) {}

  bool canBuy() const { return canBuy_; }
  void setCanBuy(bool canBuy);

 protected:
  void render() override;

 private:
  std::function<void(ItemShop&)> onBuy_;
  Ref<PBmpButton> buy_;
  Ref<DisplayObject> soldOut_;
  bool canBuy_ = true;
};

}  // namespace rescuegirls
