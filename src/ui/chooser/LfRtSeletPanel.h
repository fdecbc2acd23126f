// Chooses a quantity: two arrows that step ever faster while held, and a button for the highest value. At a limit the
// player is told so by a floating message.
#pragma once

#include "ui/base/RUIComponent.h"
#include "ui/chooser/SteppedValue.h"

class LfRtSeletPanel : public RUIComponent {
 public:
  // The first value is also the lowest.
  explicit LfRtSeletPanel(double current = 0, double highest = 1, std::function<void(double)> onChange = {});

  // Calls nothing. With `isCurrMin`, `current` also becomes the lowest value.
  void setInitData(double current = 1, double highest = 1, bool isCurrMin = true);
  double num_curr() const { return number_.value(); }
  // How much larger each step of a hold is than the one before.
  void settingNum_a(int growth) { number_.setGrowth(growth); }

  // The hint picture at the left.
  void setImgTips(Ref<BitmapData> pixels, double offsetX = 0);
  void updateImgTipsURL(std::string url, double offsetX = 0);

  std::function<void(double)> onChange;

 private:
  void changed();

  SteppedValue number_{*this, [this] { changed(); }};
  Ref<PSwfBitmap> hint_;
  Ref<TextField> text_;
};
