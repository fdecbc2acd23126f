// One reward row of the history spending ranking: the places, their rewards, and the claim or the view of them.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class LishiAlertBar : public RSprite {
 public:
  static constexpr Size kSize{865, 85};

  // "Place 3", or "from place 4" when the row covers several.
  static std::string placesText(const Value& entry);

  explicit LishiAlertBar(const Value& entry);
};
