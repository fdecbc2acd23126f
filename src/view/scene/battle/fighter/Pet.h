// A fighter's pet on the battle stage. It keeps near its fighter and shows its potential, but never fights.
#pragma once

#include <optional>

#include "gpu/figure/PetBox.h"
#include "platform/display/Sprite.h"

class CText3D;
class LoadPet3D;
class PlayMC;
struct PetInfo;

class Pet : public Sprite {
 public:
  // The record must have its table row, and `sheet` its figure; it may still be loading.
  Pet(Ref<PetInfo> info, bool isLeft, Ref<LoadPet3D> sheet);
  ~Pet() override;

  // Its figure.
  int iconID() const { return iconID_; }
  const PetInfo& getPetInfo() const { return *info_; }
  // Becomes another pet of the same figure.
  void update(Ref<PetInfo> info);
  // `target` lies in the same layer.
  void follow(Arg<DisplayObject> target, int distance);
  // `onTrigger` runs when the effect reaches the frame on which the fighter gains the life.
  void playEffactQianzhi(Action onTrigger);

 private:
  void play(std::string_view animation);
  void stand();
  void walk();
  void face(double direction);
  void keepNameOnScreen();

  Ref<PetInfo> info_;
  const int iconID_;
  const bool isLeft_;
  const PetAnchors anchors_;
  Ref<LoadPet3D> sheet_;
  Ref<Sprite> animationLayer_, effectLayer_;
  Ref<PlayMC> body_;
  Ref<CText3D> nameText_;
  std::string_view animation_;
  Weak<DisplayObject> target_;
  int distance_ = 0;
  int idleFrames_ = 0;
  bool moves_ = false;  // Once its sheet is read.
  std::optional<double> goalX_;
};
