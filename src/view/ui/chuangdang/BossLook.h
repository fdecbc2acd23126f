// What a roaming boss's list card and its detail both show: the bust with its bounty marks, and three rewards.
#pragma once

#include <array>

#include "ui/base/RSprite.h"

class ItemDropDataBox;
class NpcRedBox;
class RoamingBoss;

class BossLook : public RSprite {
 public:
  struct Layout {
    double rewardsY;
    double rewardPitch;
    bool showsEmptySlots;
  };

  // The fights left, in red, of those allowed.
  static std::string countHtml(const RoamingBoss& boss);

  // Its origin is the middle of the card's top edge.
  BossLook(CBigImages& sheet, const Layout& layout, bool bustTakesTouches);

  void showMarkAndRewards(const RoamingBoss& boss);
  NpcRedBox& bust() const { return *bust_; }

 private:
  bool showsEmptySlots_;
  Ref<NpcRedBox> bust_;
  Ref<RSprite> marks_;
  std::array<Ref<ItemDropDataBox>, 3> rewards_;
};
