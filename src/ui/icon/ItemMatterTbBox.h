// The icon of an item record, with its suit and fragment marks and the item tooltip.
#pragma once

#include "ui/icon/ItemMatterBox.h"

struct MatterTb;

class ItemMatterTbBox : public ItemMatterBox {
 public:
  explicit ItemMatterTbBox(Ref<MatterTb> record = nullptr, double x = 0, double y = 0, int bigType = 1,
                           bool showBg = true);

  // The quality of the item's fragment mark, if it has one.
  static int fragmentColor(Arg<const MatterTb> record);

  // None empties the box.
  virtual void updateTb(Ref<MatterTb> record);
  const Ref<MatterTb>& matterTb() const { return record_; }
  void openTips();

 private:
  Ref<MatterTb> record_;
};
