// The ticket: its number in digit pictures, under a cover that the player's strokes scratch away.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class Shape;

class ScratchAndWinTickets_Touch_Panel : public RSprite {
 public:
  static constexpr double kStrokeWidth = 35;

  ScratchAndWinTickets_Touch_Panel();

  // Puts the cover on, or makes it whole again, over the ticket of the state given.
  void addSnow(const Value& state = {});
  // Shows a draw's numbers: the player's against the winning one.
  void addNum(const Value& draw);
  // After the registration: the cover fades and takes no more strokes; after its failure it is only made whole.
  void touchSprRmove(bool registered);
  const std::string& rightNumber() const { return rightNumber_; }

 private:
  void showNumber(const std::string& player, const std::string& winning);
  void press();
  void move();

  Ref<RSprite> digits_;
  Ref<RSprite> cover_;
  Ref<Shape> eraser_;
  std::string rightNumber_;
  bool coverOn_ = false;
  bool isSnow_ = false;
  bool stroking_ = false;
  UniqueHandle down_, moves_, up_;
};
