// The alliance's badge: its icon on the item frame.
#pragma once

#include "ui/base/RSprite.h"

class PSwfBitmap;

class ItemAllianceIcon : public RSprite {
 public:
  explicit ItemAllianceIcon(int iconId);

  void update(int iconId);

 private:
  Ref<PSwfBitmap> icon_;
};
