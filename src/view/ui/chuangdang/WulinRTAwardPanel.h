// The right half of the boss page: four award cards, which a win turns over and shuffles for the player to pick one.
#pragma once

#include <array>

#include "model/story/RoamingBoss.h"
#include "ui/base/RSprite.h"

class ItemFlip;

class WulinRTAwardPanel : public RSprite {
 public:
  explicit WulinRTAwardPanel(CBigImages& sheet);

  void bindData(Ref<RoamingBoss> boss);
  // Stops whatever is moving, and lays the cards in their places with that side up.
  void onceTurnFlips(bool faceDown);

 private:
  void turnOneByOne(bool faceDown);
  void shuffle();
  void pick(ItemFlip& card);
  void layWonAward(ItemFlip& picked, const DropRecord& won);

  Ref<RoamingBoss> boss_;
  std::array<Ref<ItemFlip>, 4> cards_;
  UniqueHandle turning_;
  UniqueHandle pause_;  // Before a turning, or before the shuffle.
};
