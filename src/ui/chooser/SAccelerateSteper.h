// A number in a white box between two arrows that step ever faster while held.
#pragma once

#include "ui/base/RSprite.h"
#include "ui/chooser/SteppedValue.h"

class SAccelerateSteper : public RSprite {
 public:
  using ChangeHandler = std::function<void(int value)>;

  explicit SAccelerateSteper(int value = 0, int min = 0, int max = 999, ChangeHandler onChange = {});
  void dispose() override;

  // Ends a hold. It neither calls the handler nor floats a message.
  void setInitData(int value = 1, int min = 0, int max = 1);
  int num_curr() const { return static_cast<int>(number_.value()); }
  void settingNum_a(int growth) { number_.setGrowth(growth); }

  ChangeHandler onChange;

 private:
  void changed();

  SteppedValue number_{*this, [this] { changed(); }};
  Ref<TextField> field_;
};
