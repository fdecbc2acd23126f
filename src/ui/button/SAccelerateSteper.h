// A number between two arrows. A held arrow repeats its step, each time a larger one.
#pragma once

#include "ui/base/RSprite.h"

class SAccelerateSteper : public RSprite {
 public:
  using ChangeHandler = std::function<void(int value)>;

  explicit SAccelerateSteper(int value = 0, int min = 0, int max = 999, ChangeHandler onChange = {});
  void dispose() override;

  // Ends a hold. It neither calls the handler nor floats a message.
  void setInitData(int value = 1, int min = 0, int max = 1);
  int num_curr() const { return value_; }
  // How much each step of a hold grows; 1 at the least.
  void settingNum_a(int acceleration);

  ChangeHandler onChange;

 private:
  void addArrow(double x, int direction);
  void press(int direction);
  // False when the value stood at that limit already.
  bool step(int direction);
  void floatLimit() const;

  Ref<TextField> field_;
  int value_ = 0;
  int min_ = 0;
  int max_ = 0;
  int acceleration_ = 1;
  int64_t stepSize_ = 0;
  UniqueHandle hold_;
};
