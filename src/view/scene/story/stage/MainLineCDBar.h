// The stamina cool-down of the story line: a bar that runs down, and the button that ends it for gold.
#pragma once

#include "ui/base/RSprite.h"

class PCountdown;
class ProgressBarRed;

class MainLineCDBar : public RSprite {
 public:
  MainLineCDBar(CBigImages& sheet, Action onClear, Action onElapsed);

  void updateBar(int sec, int maxSec);

 private:
  Action onElapsed_;
  Ref<ProgressBarRed> bar_;
  Ref<PCountdown> countdown_;
};
