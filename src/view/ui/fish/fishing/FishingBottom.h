// The pond's control strip: cast and net with their prices, stamina, its refresh and the fishing points. It refills
// the stamina when an item offered after a stamina refusal has been used.
#pragma once

#include "ui/base/RSprite.h"

class PAssetsTF;
class RButton;

class FishingBottom : public RSprite {
 public:
  static constexpr EventType<> EVENT_FISHING{"event_fishing"};
  static constexpr EventType<> EVENT_WANG{"event_wang"};
  // The result code of too little fishing stamina, after which an item may refill it.
  static constexpr int kNoStaminaCode = 24;

  FishingBottom();

  void update();
  void setBtnVisible(bool shown);

 private:
  Ref<RButton> cast_;
  Ref<RSprite> castPrice_;
  Ref<PAssetsTF> castCost_;
  Ref<RButton> net_;
  Ref<RSprite> netPrice_;
  Ref<PAssetsTF> netCost_;
  Ref<TextField> stamina_;
  Ref<TextField> refresh_;
  Ref<TextField> points_;
};
