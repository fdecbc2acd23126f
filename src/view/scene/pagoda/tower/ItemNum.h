// The plate with a pagoda floor's number.
#pragma once

#include "ui/base/RSprite.h"

struct InfoTowerFloor;

class ItemNum : public RSprite {
 public:
  ItemNum();
  // Without an entry the plate stays and the number hides.
  void updateByObj(const InfoTowerFloor* entry);

 private:
  Ref<TextField> text_;
};
