// The blessing tree: four reward tiers stacked from the highest at the top, each with its glow while it can be claimed
// and its mark once it has been.
#pragma once

#include <functional>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class BgBtn;

class GiftPanel : public RSprite {
 public:
  static constexpr int kTiers = 4;
  static constexpr double kPitch = 130;

  // `onClaim` takes the tier number, 1 for the lowest.
  GiftPanel(Ref<CBigImages> sheet, std::function<void(int)> onClaim);

  // The server's tiers, indexed from 1; box N shows tier 5 - N.
  void update(const Value& tiers);
  static int tierOf(int box) { return kTiers + 1 - box; }

 private:
  std::vector<Ref<BgBtn>> boxes_;
};
