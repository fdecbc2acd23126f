// The rows of the arena shop, 115 px apart.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"
#include "view/ui/arena/InfoShopMatterToken.h"

class ShopMatterTokenSingle;

class ShopList : public RSprite {
 public:
  static constexpr int kSlidingRows = 4;

  ShopList() : RSprite(true) {}

  void update(const std::vector<InfoShopMatterToken>& list);
  // The first four rows come in from the left, one after another.
  void slip();
  // The height that the scroller reaches, past the last row.
  void setExtent(double height);

  int rowCount() const { return static_cast<int>(rows_.size()); }

 private:
  std::vector<Ref<ShopMatterTokenSingle>> rows_;
};
