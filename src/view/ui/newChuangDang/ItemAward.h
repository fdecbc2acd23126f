// The icon of one award or drop in the chapter overview, with its tip.
#pragma once

#include "ui/base/RSprite.h"

class ItemMatterBox;
struct DropItem;

class ItemAward : public RSprite {
 public:
  static constexpr double kInset = 5;

  // With a sheet, the icon lies on that sheet's quality background in place of its own frame.
  ItemAward(const DropItem& reward, int sizeClass, Arg<CBigImages> qualitySheet = nullptr);

 private:
  Ref<ItemMatterBox> addIcon(const DropItem& reward, int sizeClass, bool framed);
};
