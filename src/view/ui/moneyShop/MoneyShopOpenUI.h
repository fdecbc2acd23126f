// The chooser that the tool bar's pawn-shop button opens from level 70: the pawn shop or the money shop.
#pragma once

#include <array>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class MoneyShopOpenUI : public RSprite {
 public:
  MoneyShopOpenUI();

  // Does nothing while it is shown.
  void show(Sprite& parent, const Value& data = {});
  void close() { dispose(); }
  void dispose() override;

 private:
  void build(Sprite& parent);
  void choose(int type);

  Ref<CBigImages> sheet_;
  bool shown_ = false;
};
