// The three calls of the dice game, with the count of free sure wins. The buttons start disabled.
#pragma once

#include "model/recruit/DiceGame.h"
#include "ui/base/RSprite.h"

class RButton;
class Shape;

class BottomBtnBar : public RSprite {
 public:
  // Raised on a tap.
  static constexpr DataEventType<DiceCall> BOTTOM_BTN_EVENT{"bottom_button_click_event"};
  static constexpr double kWidth = 560;

  explicit BottomBtnBar(int freeWins);

  void updateTFFree(int freeWins);
  void setButtonEnalbe(bool enabled);

 private:
  void addButton(const std::string& word, DiceCall call);

  std::vector<Ref<RButton>> buttons_;
  Ref<Shape> plate_;  // Behind the count, which stands over the host's figure.
  Ref<TextField> freeWins_;
};
