// Picks the favourite items of one grade to hand in for a good of the store, until their counts reach its price.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class SelectItem;
class ShopItem;

class SelectPanel : public RSprite {
 public:
  explicit SelectPanel(bool isMouseEvent = false) : RSprite(isMouseEvent) {}
  void initPanel(Ref<CBigImages> sheet, const Value& store, int grade, const ShopItem& row);
  void close();
  void dispose() override;

  // The total of the owned counts of the items picked.
  static int pickedTotal(const std::vector<Value>& picked);

 private:
  void framed();
  void picked(SelectItem& cell);
  void redrawCount();
  void exchange();

  Ref<CBigImages> sheet_;
  Value owned_;
  int grade_ = 1;
  int goodsId_ = 0;
  int price_ = 0;
  Ref<TextField> count_;
  Weak<PAlertPanel> dialog_;
};
