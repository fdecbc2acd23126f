// The ship at its top level: the present ship alone with the top-level note.
#pragma once

#include "ui/base/RSprite.h"

class ItemBoat;
struct BoatData;

class BoatMaxLevelPanel : public RSprite {
 public:
  BoatMaxLevelPanel();

  void setData(const Ref<BoatData>& record);
  const Ref<ItemBoat>& card() const { return card_; }

 private:
  Ref<ItemBoat> card_;
};
