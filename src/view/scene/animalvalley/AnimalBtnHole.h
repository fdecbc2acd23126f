// One hill of the valley map: its button, its difficulty stars in a column, and the hill record it stands for.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/animalvalley/AnimalBtnData.h"

class PBmpButton;

class AnimalBtnHole : public RSprite {
 public:
  // Without a button it stays empty.
  AnimalBtnHole(int index, Ref<PBmpButton> button, double x, double y);
  void dispose() override;

  int id() const { return id_; }
  const Ref<PBmpButton>& button() const { return button_; }
  // Places the stars once; later calls keep the first.
  void setStar(int count, double x, double y);
  // A disabled hill takes no taps and shows its stars grey.
  void setBtnEnabled(bool enabled);

  Ref<AnimalBtnData> data = make<AnimalBtnData>();

 private:
  int id_;
  Ref<PBmpButton> button_;
  Ref<RSprite> stars_;
};
