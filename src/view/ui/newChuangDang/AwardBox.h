// The row of a chapter's awards.
#pragma once

#include "model/drop/DropRecord.h"
#include "ui/base/RSprite.h"

class AwardBox : public RSprite {
 public:
  AwardBox() : RSprite(true) {}

  void update(const DropList& awards);
};
