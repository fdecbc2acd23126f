// One cell of the bag: an item with its count, grade and set mark. A tap opens the bag's tooltip.
#pragma once

#include "model/item/InfoPackItem.h"
#include "ui/list/BasicPageRender.h"

class ItemMatterTbBox;
class TipsPack;

class PackMatterBox : public BasicPageRender<Ref<InfoPackItem>> {
 public:
  static constexpr int kTapPoint = 201402;  // Of the tutorial.

  explicit PackMatterBox(const Ref<TipsPack>& tips);

  void render() override;

 private:
  void mouseClickFun() override;

  Ref<ItemMatterTbBox> icon_;
};
