// The icon of one wandering entry, with the mark of an entry already obtained; a tap shows the wandering tip.
#pragma once

#include "ui/icon/ItemDropDataBox.h"

class YunyouItemBox : public ItemDropDataBox {
 public:
  explicit YunyouItemBox(int id);

  void show(bool visible);
  bool getShow() const;

  const int id;

 private:
  Ref<Bitmap> mark_;
};
