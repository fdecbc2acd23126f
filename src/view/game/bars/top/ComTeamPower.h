// The total power of the player's line-up, kept up to date.
#pragma once

#include "ui/base/RSprite.h"

class CBmpNumEasy;

class ComTeamPower : public RSprite {
 public:
  // A text in `color`, or else drawn digits of the style with that number.
  ComTeamPower(bool isTxt, uint32_t color);

  // The figure as it shows now.
  std::string shown() const;

 private:
  void showPower();

  Ref<TextField> text_;
  Ref<CBmpNumEasy> digits_;
};
