// The level and name plates that the head cards wear beneath their picture.
#pragma once

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class PGrid9BasicPanel;

class LevelPlate : public RSprite {
 public:
  static constexpr double kY = 90;

  explicit LevelPlate(int digitStyle);

  void setLevel(int level);

 private:
  Ref<CBmpNumEasy> digits_;
};

class NamePlate : public RSprite {
 public:
  static constexpr double kY = 100;

  NamePlate();

  // Plain text, centred on the plate; a long name goes on two lines, and the plate grows down to hold them.
  void setText(const std::string& name, uint32_t color);
  // A card with room beside it widens its plate about the same middle, so that a name that two lines would carry
  // below the card's own frame holds on one. Takes effect from the next name set.
  void setWidth(double width) { width_ = width; }

 private:
  double width_ = 0;
  Ref<PGrid9BasicPanel> plate_;
  Ref<TextField> text_;
};
