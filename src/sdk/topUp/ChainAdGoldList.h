// The content of the offer dialog: asks for the offers, and hands the chosen one to the channel adapter.
#pragma once

#include "ui/base/RSprite.h"

struct GoldOffer;

class ChainAdGoldList : public RSprite {
 public:
  ChainAdGoldList();

 private:
  static void charge(const GoldOffer& offer);
};
