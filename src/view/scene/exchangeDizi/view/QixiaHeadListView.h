// The exchange scene's column of heads, one for each offer of the model. Selecting a head selects its offer.
#pragma once

#include "ui/base/RSprite.h"

class QixiaHeadListView : public RSprite {
 public:
  static constexpr Size kSize{160, 640};

  explicit QixiaHeadListView(const Ref<CBigImages>& sheet);
};
