// A cell of the market's grid: one offer's card, its prices and its buy button. MarketItem and MarketItem1 differ only
// in their measures.
#pragma once

#include "model/tb/item/MatterTb.h"
#include "ui/list/BasicPageRender.h"
#include "view/ui/market/MarketShop.h"

class ItemDropDataBox;
class RButton;

struct MarketCellLayout {
  const char* card;
  Size cardSize;
  double nameTop;
  Point icon;
  Point priceIcon;
  Point priceNumber;
};

class MarketCell : public BasicPageRender<MarketShopItem> {
 public:
  const MarketShopItem& info() const { return data(); }
  const Ref<MatterTb>& item() const { return item_; }
  // False shows it sold out.
  void isBuy(bool flag);

 protected:
  explicit MarketCell(const MarketCellLayout& layout) : layout_(layout) {}
  void render() override;

 private:
  void tapBuy();

  const MarketCellLayout& layout_;
  Ref<MatterTb> item_;
  Ref<RSprite> card_;
  Ref<RButton> buy_;
  Ref<Bitmap> soldOut_;
};
