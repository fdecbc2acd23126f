// One liked gift of a celebrity in the pavilion's detail panel: the item, the relation it adds and the owned count.
#pragma once

#include "model/celebrity/InfoMingrenItemList.h"
#include "ui/icon/ItemMatterTbBox.h"

class MingrenXihaopinBox : public ItemMatterTbBox {
 public:
  explicit MingrenXihaopinBox(Ref<InfoMingrenXihaopin> info);

  // Shows the owned count, hidden at 0 or less.
  void update();
  const Ref<InfoMingrenXihaopin>& info() const { return info_; }

 private:
  Ref<InfoMingrenXihaopin> info_;
};
