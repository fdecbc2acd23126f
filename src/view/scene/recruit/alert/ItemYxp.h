// The cards of the hero list: an owned hero in colour with the name, any other as a silhouette.
#pragma once

#include "model/recruit/HeroCatalogue.h"
#include "ui/list/BasicPageRender.h"

class ItemYxp : public BasicPageRender<HeroCatalogue::Entry> {
 public:
  // A card does nothing when tapped, so it takes no tap: a press on it turns the grid's pages.
  ItemYxp() { setMouseEvent(false, InputOff::kShowOnly); }

 protected:
  void render() override;
};

// The big card of the top tier. All of them share the two pictures.
class ItemYxp2 : public ItemYxp {
 public:
  static constexpr Size kSize{270, 335};

  ItemYxp2(Ref<BitmapData> frame, Ref<BitmapData> background)
      : frame_(std::move(frame)), background_(std::move(background)) {}

 protected:
  void render() override;

 private:
  Ref<BitmapData> frame_;
  Ref<BitmapData> background_;
};
