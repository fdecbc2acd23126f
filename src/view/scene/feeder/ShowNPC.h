// One celebrity of a quest on the quest board: the portrait card, the name in its colour, and a mark when the player
// has already befriended the celebrity.
#pragma once

#include "ui/base/RSprite.h"

namespace feeder {

class ShowNPC : public RSprite {
 public:
  // The name beside the portrait reaches `nameEnd` along (the next celebrity's portrait, or the board's edge).
  ShowNPC(int npcId, bool befriended, Arg<CBigImages> sheet, double nameEnd);
};

}  // namespace feeder
