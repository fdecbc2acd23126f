// The goods of the arena shop, in the order the shelves come, without those the player's credit does not reach.
#pragma once

#include <vector>

#include "view/ui/arena/InfoShopMatterToken.h"

struct InfoShop {
  void setTokenList(const Value& content, double credit);

  std::vector<InfoShopMatterToken> tokenList;
  int numToken = 0;
};
