// The button that lights up when the player has the experience for the next level, and the requests behind it.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;
class PMovieTexiaoPanel;
class Value;

class LevelUpBtn : public RSprite {
 public:
  static constexpr int kGuidePoint = 102601;

  LevelUpBtn();

  // Lights the button, or puts it out.
  void update(bool up);

 private:
  void onTap();
  void showGoals(const Value& status);
  void levelUp();

  Ref<PMovieTexiaoPanel> effect_;
  Weak<PAlertPanel> goalDialog_;
};
