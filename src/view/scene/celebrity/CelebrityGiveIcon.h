// One gift slot of the city's gift panel: the item with its owned count, or the gold gift, and a selection frame.
#pragma once

#include "model/celebrity/InfoMingrenItemList.h"
#include "ui/base/RSprite.h"

class ItemMatterIDBox;

class CelebrityGiveIcon : public RSprite {
 public:
  static constexpr int kGoldSlot = 4;

  explicit CelebrityGiveIcon(bool mouse = true);

  void initPanel(Ref<InfoMingrenXihaopin> entry, int slot, Arg<CBigImages> sheet);
  void update(int count);
  void select(bool on);
  bool selected() const { return selected_; }

  int type = 0;
  Ref<InfoMingrenXihaopin> info;

 private:
  Ref<ItemMatterIDBox> box_;
  Ref<DisplayObject> frame_;
  bool selected_ = false;
};
