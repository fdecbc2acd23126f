// The reward tiers of the total spending ranking, from the panel's last answer; it asks nothing.
#pragma once

#include "ui/base/RSprite.h"

class XiaofeiAlert : public RSprite {
 public:
  static constexpr char kType[] = "fwqWarRank_xiaofei";

  XiaofeiAlert();
};
