// The sale window: offers for gold at a discount, each unlocked by a number of used wheel tickets, marked locked,
// buyable or bought by the server.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

namespace luckyWheel {
class ItemLuckySell;
}  // namespace luckyWheel
class PSwfLoaderButton;
template <class Cell>
class RPageMovePanel;

class PanelSellAlert : public RSprite {
 public:
  static constexpr char kBuy[] = "RouletteService.shopBuy";

  // Opens the window in a dialog of the panel queue.
  static void open(const Value& data);

  explicit PanelSellAlert(const Value& data);

 private:
  void buy(const Value& info, const Weak<luckyWheel::ItemLuckySell>& cell);
  void showGold(double gold);

  Ref<RPageMovePanel<luckyWheel::ItemLuckySell>> list_;
  Ref<TextField> goldText_;
  Ref<PSwfLoaderButton> topUp_;
};
