// One row of the blessing ranking: rank, name, blessing and the rank's reward.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class ItemMatterIDBox;

class TopItem : public RSprite {
 public:
  explicit TopItem(bool isMouseEvent = true) : RSprite(isMouseEvent) {}

  void initPanel(Ref<CBigImages> cb, int topNum);
  // One record of the ranking.
  void data(const Value& data);
  void select(bool boo);

 private:
  void showName(const std::string& name);

  Ref<CBigImages> sheet_;
  Ref<Bitmap> highlight_;
  Ref<TextField> name_;
  Ref<TextField> bless_;
  Ref<TextField> count_;
  Ref<ItemMatterIDBox> reward_;
};
