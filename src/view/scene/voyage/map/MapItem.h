// One trade city on the chart: its name on a plate, plain or selected, the god-stone mark where the city offers
// fusion, and the tap that asks for the city's detail.
#pragma once

#include "ui/base/RSprite.h"

class MapItem : public RSprite {
 public:
  static constexpr char SHOW_CITY[] = "ShippingService.showShippingCtiy";

  explicit MapItem(int id);

  void setSelect(bool on);
  // Visible exactly when the feature is open and the kind is above 0.
  void showGodStoneIcon(int kind, bool featureOpen);
  bool godStoneShown() const;
  // The plate, whose corner is the marker's top left: the tutorial's hole over the marker is measured from there.
  const Ref<Bitmap>& plate() const { return plate_; }

  const int id;

 private:
  void askDetail();

  Ref<Bitmap> plate_;
  Ref<Bitmap> godStone_;
};
