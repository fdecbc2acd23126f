// The head card of the current pet, shared by the training tab (form 1, with its bias and release button) and the
// potential tab (form 2, with a hint): picture, name, title and the emblem of the position its kind suits.
#pragma once

#include "ui/base/RSprite.h"

class PBmpButton;
class PPetImg;
class PSwfBitmap;

class PetTrainHeadPanel : public RSprite {
 public:
  enum Form { kTraining = 1, kPotential = 2 };
  static constexpr double kNameCentre = 185;

  explicit PetTrainHeadPanel(int type);

 private:
  void changePet();
  void updatePet();
  void drawName();
  void setHeadBackground(int color);

  int type_;
  Ref<PSwfBitmap> headBackground_;
  Ref<RSprite> emblem_;
  Ref<PPetImg> picture_;
  Ref<PSwfBitmap> title_;
  Ref<PSwfBitmap> titleColor_;
  Ref<PSwfBitmap> titleType_;
  Ref<TextField> name_;
  Ref<RSprite> bias_;
  Ref<PBmpButton> release_;
};
