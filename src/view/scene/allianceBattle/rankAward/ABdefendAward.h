// What holding the player's city earns at its colour, and the time to the next colour or to the end of its
// protection. When the colour rises, the values earned so far fly to their counters.
#pragma once

#include "ui/base/RSprite.h"

class CBigImages;
class InfoABManager;
class PCountdown;
class TextField;
struct InfoABCity;

class ABdefendAward : public RSprite {
 public:
  static constexpr double kWidth = 180, kHeight = 120, kPlateGap = 40;

  ABdefendAward(InfoABManager& manager, Ref<CBigImages> sheet);
  void dispose() override;

 private:
  void update(const InfoABCity& city);
  void count(int seconds);
  void flyValues();

  InfoABManager& manager_;
  Ref<TextField> points_, contribution_, clock_;
  Ref<PCountdown> countdown_;
  int grade_ = 1;
};
