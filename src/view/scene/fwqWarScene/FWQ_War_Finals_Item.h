// One pair of a finals round: both contestants with their servers and stakes, the winner once decided, and the pair's
// fights with their replays. A tap on a head, not a drag of the strip, opens that contestant's card.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class FWQ_War_Finals_Item : public RSprite {
 public:
  FWQ_War_Finals_Item() : RSprite(true) {}
  static constexpr Size kSize{360, 452};

  // 0 undecided, 1 the left won, 2 the right won; uids may come as numbers or as texts.
  static int winner(const Value& pair);

  void setData(const Value& pair);
  const Value& data() const { return pair_; }

 private:
  void addSide(const Value& pair, bool left);
  void addFights(const Value& pair, int won);

  Value pair_;
};
