// One reward tier of the hourly spending ranking: which places it covers, and its rewards.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class ZhengdianAlertBar : public RSprite {
 public:
  static constexpr Size kSize{865, 100};

  explicit ZhengdianAlertBar(const Value& tier);
};
