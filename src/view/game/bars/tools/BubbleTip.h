// The badge on a button: a count or a short text, which hides itself when it has nothing to say.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class PJumpUpDown;

class BubbleTip : public RSprite {
 public:
  // A type above these is a count on the background picture of that number.
  static constexpr int kText = -1;
  static constexpr int kBareNumber = 0;

  // With `jumpMove` it bobs about (x, y) while it shows.
  BubbleTip(int type, double x, double y, bool jumpMove = true);

  // Each is ignored by the other kind of badge.
  void updateNum(int num);
  void updateText(const std::string& value = {});

  bool enabled() const { return enabled_; }
  // Either way the badge is emptied.
  void setEnabled(bool enabled);
  // An empty or disabled badge stays hidden.
  void setVisible(bool visible);

 private:
  Ref<TextField> text_;
  Ref<CBmpNumEasy> digits_;
  Ref<PJumpUpDown> bobbing_;
  int number_ = 0;
  bool enabled_ = true;
};
