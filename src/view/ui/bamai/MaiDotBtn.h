// A cultivation slot of the meridian panel: locked, free, or cooling down with a countdown that a tap offers to end.
#pragma once

#include <functional>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class MovieBigImages;
class PCountdown;

class MaiDotBtn : public RSprite {
 public:
  static constexpr int kLocked = -1;
  static constexpr int kFree = 0;
  static constexpr int kCooling = 1;

  explicit MaiDotBtn(int btnId);

  // A tap on a free or locked slot.
  std::function<void(MaiDotBtn&)> onClick;
  // A tap on the countdown, with the slot number.
  std::function<void(int)> onCancelCD;

  // A slot record {status, left_time}; a missing status is free.
  void update(const Value& record);
  void moveTo(double x, double y) { setPosition(x, y); }

  int btnId() const { return btnId_; }
  int status() const { return status_; }

 private:
  void press();
  void release(bool inside);
  void setFace(const char* region);

  int btnId_;
  int status_ = kLocked;
  Ref<RSprite> holder_;
  Ref<Bitmap> background_;
  Ref<Bitmap> face_;
  Ref<MovieBigImages> glow_;
  Ref<RSprite> countdownPanel_;
  Ref<TextField> countdownText_;
  Ref<PCountdown> countdown_;
  Ref<TextField> tip_;
  bool pressed_ = false;
};
