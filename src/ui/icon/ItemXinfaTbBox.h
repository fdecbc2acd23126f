// The icon of an inner-art record, with its tooltip.
#pragma once

#include "ui/icon/ItemXinfaBox.h"

struct XinfaTb;

class ItemXinfaTbBox : public ItemXinfaBox {
 public:
  explicit ItemXinfaTbBox(Ref<XinfaTb> record = nullptr, double x = 0, double y = 0, int bigType = 1,
                          bool showBg = true);

  // None empties the box.
  virtual void updateTb(Ref<XinfaTb> record);
  const Ref<XinfaTb>& xinfaTb() const { return record_; }
  void openTips();
  // Shows the tooltip, unless the box is empty.
  virtual Ref<BasicTips> getTips();

 private:
  Ref<XinfaTb> record_;
};
