// One good of the valley store: the beast pills it gives, its price and the exchange button.
#pragma once

#include <functional>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class ShopItem : public RSprite {
 public:
  explicit ShopItem(bool isMouseEvent = false) : RSprite(isMouseEvent) {}
  void initPanel(Ref<CBigImages> sheet, const Value& good, std::function<void(ShopItem&)> onExchange);

  const Value& data() const { return data_; }

 private:
  void draw();

  Ref<CBigImages> sheet_;
  Value data_;
  std::function<void(ShopItem&)> onExchange_;
};
