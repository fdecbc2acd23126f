// The small dialog that offers the month card's activation: before a first claim, or once the last day is claimed.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;

class YuekaAlertMsg : public RSprite {
 public:
  static constexpr int kNotActivated = 1;
  static constexpr int kExpired = 2;

  YuekaAlertMsg(int kind, Action onActivate);

 private:
  void open(const Ref<Bitmap>& title);

  const int kind_;
  const Action onActivate_;
  const Ref<CBigImages> sheet_;  // The month card's, which may close first.
  Weak<PAlertPanel> dialog_;
};
