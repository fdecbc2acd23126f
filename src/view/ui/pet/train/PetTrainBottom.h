// The training buttons with their costs, and at ten stars the grade rise with the hill that it needs.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class PBmpButton;
class PSwfButClass;
class RButton;

class PetTrainBottom : public RSprite {
 public:
  static constexpr char kGoldKey[] = "pet_train_type_2";
  static constexpr char kContinuousGoldKey[] = "pet_train_type_3";

  PetTrainBottom();

 private:
  void changePet();
  void updatePet();
  void setGradeRiseMode(bool on);
  void trainWithGold(int kind);
  void riseGrade();

  std::vector<Ref<RButton>> training_;
  Ref<RSprite> trainingParts_;
  Ref<PSwfButClass> gradeRise_;
  Ref<TextField> gradeRiseText_;
};
