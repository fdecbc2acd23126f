// The valley store: goods paid in items or in favourite items of one grade, exchanged for beast pills, at most three
// of the list. A good paid in favourite items opens the picking panel first.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class SelectPanel;
class ShopItem;

class ShopPanel : public RSprite {
 public:
  static constexpr int kMostExchanges = 3;
  static constexpr char kFavourite[] = "xihaopin";

  // Goods of the answer that have been exchanged already.
  static int exchangedCount(const Value& store);

  explicit ShopPanel(bool isMouseEvent = false);
  // Keeps the answer and rebuilds the rows, at once or when the sheet and frame are there.
  void update(const Value& store);
  // The store has answered again: the picking panel has done its work.
  void closeSelectPanel();
  void dispose() override;

  Weak<SelectPanel> selectPanel;

 private:
  void opened();
  void framed();
  void buildRows();
  void exchange(ShopItem& row);

  Ref<CBigImages> sheet_;
  Value store_;
  Ref<RSprite> rows_;
  bool ready_ = false;
  Weak<PAlertPanel> dialog_;
};
