// The offer of the inn plaque, a timed effect bought for gold.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;

namespace newHotel {

class ShowBuyBian : public RSprite {
 public:
  static void open();

  ShowBuyBian();

 private:
  Weak<PAlertPanel> dialog_;
};

}  // namespace newHotel
