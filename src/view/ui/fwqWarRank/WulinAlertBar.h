// One reward row of the all-server celebration: the place, its rewards, and the claim or the view of them.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class WulinAlertBar : public RSprite {
 public:
  static constexpr Size kSize{865, 85};

  explicit WulinAlertBar(const Value& entry);
};
