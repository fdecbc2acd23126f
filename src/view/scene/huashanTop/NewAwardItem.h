// One band of the ladder's rank awards: its ranks, its box and its awards, which open the band's detail.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/huashanTop/LadderRecords.h"

class NewAwardItem : public RSprite {
 public:
  NewAwardItem() : RSprite(true) {}

  void initPanel(const InfoHuashanTopRank& range);
};
