// The potential tab's buttons: portions bought with pills or gold while the level's experience is short, the level-up
// once it is complete, and the way to the training tab when the pet's grade or the player's level is short.
#pragma once

#include "ui/base/RSprite.h"

class PAssetsTF;
class PBmpButton;
class PSwfButClass;

class PetPotentialBottom : public RSprite {
 public:
  static constexpr char kGoldKey[] = "pet_potential";
  static constexpr int kGuidePoint = 108202;

  PetPotentialBottom();
  void dispose() override;

 private:
  void redraw();
  void showTraining(bool on);
  void buyWithGold();
  void offerGuide(bool withPills);

  Ref<PBmpButton> pills_;
  Ref<PSwfButClass> gold_;
  Ref<TextField> pillsLeft_;
  Ref<TextField> goldLeft_;
  Ref<PAssetsTF> pillPrice_;
  Ref<PAssetsTF> goldPrice_;
  Ref<PSwfButClass> levelUp_;
  Ref<PBmpButton> toTraining_;
  Ref<TextField> levelUpText_;
};
