// The voyage log when there is none yet: links to the market and to the sea map.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;

class LogAlert2 : public RSprite {
 public:
  static constexpr char kType[] = "voyage_log2";

  // Shows the dialog at once.
  LogAlert2();

 private:
  void follow(bool toMarket);

  Weak<PAlertPanel> dialog_;
};
