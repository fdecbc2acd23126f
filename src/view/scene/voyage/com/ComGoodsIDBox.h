// The icon of a voyage goods by its id, with the name that the goods' row for the city where the ship lies gives.
// Without such a row it keeps what it showed.
#pragma once

#include <string>

#include "ui/icon/ItemMatterBox.h"

class ComGoodsIDBox : public ItemMatterBox {
 public:
  explicit ComGoodsIDBox(int goodsId = 0, double x = 0, double y = 0, int bigType = 1, bool showBg = true,
                         int colors = ItemBitmap::kNoMark);

  void updateID(int goodsId);

  std::string goodsName;  // Empty until a row has been found.
};
