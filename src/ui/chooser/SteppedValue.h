// The number behind a pair of stepping arrows. A held arrow repeats its step, each time a larger one, and the player
// is told when the number stands at a limit.
#pragma once

#include "platform/base/Object.h"
#include "ui/scroll/PressTracker.h"

class RSprite;

class SteppedValue {
 public:
  // A member of `owner`. `changed` runs after each change by the player.
  SteppedValue(RSprite& owner, Action changed) : owner_(owner), changed_(std::move(changed)) {}

  // The right arrow is mirrored, so it ends at `rightX`.
  void addArrows(double leftX, double rightX, double y);
  // Ends a hold and calls nothing. Only the highest value limits the new one.
  void reset(double value, double lowest, double highest);
  // How much larger each step of a hold is than the one before; 1 at the least.
  void setGrowth(int growth) { growth_ = growth > 0 ? growth : 1; }
  void jumpToHighest();

  double value() const { return value_; }
  double lowest() const { return lowest_; }
  double highest() const { return highest_; }

 private:
  void press(int direction);
  bool step(int direction);
  bool changeTo(double value);
  void tellLimit() const;

  RSprite& owner_;
  Action changed_;
  double value_ = 0;
  double lowest_ = 0;
  double highest_ = 0;
  int growth_ = 1;
  double stepSize_ = 0;
  PressTracker press_;
  UniqueHandle repeat_;
};
