// A cell of the ship catalogue: one ship level's picture, name, capacity and supply cost.
#pragma once

#include "model/tb/voyage/VoyageBoatLevelTb.h"
#include "ui/list/BasicPageRender.h"

class PSwfBitmap;

class TujianPageItem : public BasicPageRender<Ref<VoyageBoatLevelTb>> {
 public:
  static constexpr double kShrinkAbove = 280;

  TujianPageItem();

 protected:
  void render() override;

 private:
  void placePicture();

  Ref<PSwfBitmap> picture_;
  Ref<RSprite> content_;
};
