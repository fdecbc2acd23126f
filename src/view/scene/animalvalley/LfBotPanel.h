// The valley's day panel: today's pets counted in six digits, and a toggle that slides up the description of the
// day's limits.
#pragma once

#include "ui/base/RSprite.h"

class PSwfLoaderButton;

class LfBotPanel : public RSprite {
 public:
  // Six digits, zero-filled; a longer number shows whole.
  static std::string countText(int count);

  explicit LfBotPanel(int split = 6, int fixed = 1000);
  void updateNum(int count);
  void dispose() override;

 private:
  void toggle();

  Ref<RSprite> holder_;
  Ref<TextField> count_;
  Ref<TextField> description_;  // Shown while the toggle has slid it up, or slides it.
  Ref<PSwfLoaderButton> toggle_;
  double slide_ = 0;
  bool up_ = false;
};
