// The icon of an item by its picture's path, which can carry the mark of a suit.
#pragma once

#include "ui/icon/ItemIconBox.h"

class CSpriteImageCache;

class ItemMatterBox : public ItemIconBox {
 public:
  explicit ItemMatterBox(std::string url = {}, double x = 0, double y = 0, int bigType = 1, bool showBg = true,
                         int colors = ItemBitmap::kNoMark)
      : ItemIconBox(IconSize::of(bigType), std::move(url), x, y, showBg, colors) {}

  // Empty for no suit.
  static std::string suitMarkPath(int suitId);

  // Above 999 it shows "+++".
  void setOwnNum(int64_t num, int showNum = 2) override;

  bool taozhuangVisible() const { return suitMarkAllowed_; }
  void setTaozhuangVisible(bool visible);
  // Does nothing until the mark has been switched on.
  void setTaozhuangIcon(int suitId);

 private:
  bool suitMarkAllowed_ = true;
  Ref<CSpriteImageCache> suitMark_;
};
