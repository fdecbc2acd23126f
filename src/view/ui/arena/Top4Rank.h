// The first four of the player's own arena team, whose names open the player menu.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"
#include "view/ui/arena/InfoRankSingle.h"

class ItemTop4;

class Top4Rank : public RSprite {
 public:
  static constexpr int kRows = 4;

  Top4Rank();

  // An empty list changes nothing.
  void update(const std::vector<InfoRankSingle>& list);

 private:
  std::vector<Ref<ItemTop4>> rows_;
};
