// The ship below its top level: the present ship beside the next, the merchant-way level the next one asks, the
// experience panel, and the level-up that the panel asks for.
#pragma once

#include "ui/base/RSprite.h"

class Bitmap;
class BotControlPanel;
class ItemBoat;
struct BoatData;

class BoatUpdatePanel : public RSprite {
 public:
  static constexpr char UP_SHIP_LEVEL[] = "ShippingService.upShipLevel";

  explicit BoatUpdatePanel(Ref<BoatData> record);

  // Shows the record, or has the window switch to the top-level view when there is no next level.
  void bindData();
  const Ref<ItemBoat>& present() const { return present_; }
  const Ref<ItemBoat>& next() const { return next_; }
  const Ref<BotControlPanel>& control() const { return control_; }

 private:
  void levelUp();
  void slideIn();

  Ref<BoatData> data_;
  Ref<ItemBoat> present_, next_;
  Ref<TextField> requirement_;
  Ref<Bitmap> mark_;
  Ref<BotControlPanel> control_;
  bool slidOnce_ = false;
};
