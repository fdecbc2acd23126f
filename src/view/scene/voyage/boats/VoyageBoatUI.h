// The ship window: the present ship and the next, experience for gold and the level-up that raises the hold; at the
// top level the ship alone. The catalogue lists every ship; a button leads to the merchant way.
#pragma once

#include "view/ui/BasicUI.h"

class BitmapData;
class RSprite;
struct BoatData;

class VoyageBoatUI : public BasicUI {
 public:
  static constexpr char SHOW_SHIP_LEVEL_UP[] = "ShippingService.showShipLevelUp";
  static constexpr int kUpgradeView = 0, kTopView = 1;

  static VoyageBoatUI& getInstance() { return singleton<VoyageBoatUI>(); }

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const Ref<BitmapData>& itemBMD1() const { return itemBMD1_; }
  const Ref<BoatData>& data() const { return data_; }
  const Ref<RSprite>& view() const { return view_; }

  // Replaces the level view by the top-level view, or by a new level-up view.
  void switchUI(int kind = kUpgradeView);
  void dispose() override;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();

  Ref<BitmapData> itemBMD1_;
  Ref<BoatData> data_;
  Ref<RSprite> holder_;
  Ref<RSprite> view_;
};
