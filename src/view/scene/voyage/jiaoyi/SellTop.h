// The head of the sale and bargain-sale dialogs: the goods, how many are held, the unit price this market pays and
// its difference to what the player paid.
#pragma once

#include "ui/base/RSprite.h"

struct MyGoodData;

class SellTop : public RSprite {
 public:
  void update(const MyGoodData* goods);
  // The unit price of the sale: the bargain price where the city does not buy at the normal one.
  static int unitPrice(const MyGoodData& goods);
};
