// The recruit bar: the free or paid single recruit and the continuous recruit of one grade, with prices and cooldown.
#pragma once

#include "ui/base/RSprite.h"

class MovieBigImages;
struct NowRecruitBasicInfo;
class PCountdown;
class SoulCost;

class MainBot : public RSprite {
 public:
  static constexpr double kWidth = 820;

  explicit MainBot(Ref<NowRecruitBasicInfo> state);

  void update(int grade);

 private:
  // As the server numbers them.
  enum class Kind { Single, Continuous };

  void showCooling(bool cooling);
  void askContinuous();
  void request(Kind kind);

  Ref<NowRecruitBasicInfo> state_;
  int grade_ = 0;
  Ref<MovieBigImages> glow_;
  Ref<RSprite> cooling_;
  Ref<TextField> clock_;
  Ref<PCountdown> countdown_;
  Ref<RSprite> paid_;
  Ref<SoulCost> singleCost_;
  Ref<SoulCost> continuousCost_;
};
