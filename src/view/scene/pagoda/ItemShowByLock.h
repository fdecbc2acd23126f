// A reward's icon of the pagoda's store, with a lock over it while the goods are out of the player's reach.
#pragma once

#include "model/drop/DropRecord.h"
#include "ui/base/RSprite.h"

class CBigImages;

class ItemShowByLock : public RSprite {
 public:
  ItemShowByLock(const DropRecord& drop, double x, double y, int bigType, bool showBg, bool openTips, bool locked,
                 Arg<CBigImages> sheet);
};
