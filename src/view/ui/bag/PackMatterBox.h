// One cell of the bag: an item with its count, grade and set mark. A tap opens the bag's tooltip.
#pragma once

#include "model/item/InfoPackItem.h"
#include "ui/list/BasicPageRender.h"

class ItemMatterTbBox;
class TipsPack;

class PackMatterBox : public BasicPageRender<Ref<InfoPackItem>> {
 public:
  // Of the tutorial: its arrow shows the grid, then the Use of the tip that a cell opens, whose tap takes the step.
  static constexpr int kUsePoint = 201402;

  explicit PackMatterBox(const Ref<TipsPack>& tips);

  void render() override;
  const Ref<ItemMatterTbBox>& icon() const { return icon_; }

 private:
  Ref<ItemMatterTbBox> icon_;
};
