// One chest of the world boss: its art title, its item with the item's tooltip, and what it holds.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class ItemScrollAward : public RSprite {
 public:
  ItemScrollAward(const Ref<CBigImages>& sheet, const Ref<BitmapData>& background, int rowNumber);

  void setData(const Value& row);
  static std::string textOf(const Value& row);

 private:
  Ref<TextField> text_;
};
