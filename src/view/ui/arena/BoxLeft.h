// The arena tab's left side: group and team, the top four of the team, points and ranks, and the daily award button
// with its countdown.
#pragma once

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class CMovieBigImagesTexiao;
class HeroGroup;
class PBmpButton;
class PCountdown;
class Top4Rank;
struct InfoArenaLogin;

class BoxLeft : public RSprite {
 public:
  BoxLeft();
  void dispose() override;

  void bindData(const Ref<InfoArenaLogin>& info);
  // Darkens the award button and counts down to the next award.
  void resetLeaveTime(int seconds);

  bool awardLit() const { return lit_; }

 private:
  void placeDigits();
  void setLit(bool lit, bool showDigits);
  void countdownEnded();

  Ref<InfoArenaLogin> info_;
  Ref<HeroGroup> group_;
  Ref<Top4Rank> top4_;
  Ref<TextField> points_;
  Ref<TextField> rank_;
  Ref<TextField> yestRank_;
  Ref<PBmpButton> award_;
  Ref<CMovieBigImagesTexiao> shine_;
  Ref<CBmpNumEasy> digits_;
  Ref<PCountdown> clock_;
  bool lit_ = false;
};
