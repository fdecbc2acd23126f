// One reward tier of the total spending ranking: which places it covers, and its rewards.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class XiaofeiAlertBar : public RSprite {
 public:
  static constexpr Size kSize{870, 118};

  explicit XiaofeiAlertBar(const Value& tier);
};
