// The strip along the bottom of a battle: the two speeds, the bout steps and the end button.
#pragma once

#include "ui/base/RSprite.h"

class RButton;
class RCheckBox;

class BattleControls : public RSprite {
 public:
  // `onStep` gets -1 or +1, at most once in two seconds.
  BattleControls(CBigImages& sheet, std::function<void(int step)> onStep, Action onEnd);
  ~BattleControls() override;

  // The speeds and the end button show only while a report plays.
  void setPlaying(bool playing);
  void setEndEnabled(bool enabled);
  void showBtn(int boutIndex, int boutCount);

 private:
  Ref<RCheckBox> addSpeedBox(CBigImages& sheet, const std::string& stem, double x, bool fast);
  Ref<RButton> addStepButton(CBigImages& sheet, const std::string& stem, double x, int step);
  void chooseSpeed(bool fast);

  std::function<void(int)> onStep_;
  Ref<RCheckBox> normalSpeed_, fastSpeed_;
  Ref<Sprite> steps_;  // The two bout steps.
  Ref<RButton> btnfirst_, btnNext_, btnOver_;
  UniqueHandle stepLock_;
};
