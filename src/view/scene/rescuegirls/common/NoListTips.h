// The picture hint that stands in place of an empty rescue list, with the way to more disciples where there is one.
#pragma once

#include "ui/base/RSprite.h"

namespace rescuegirls {

class NoListTips : public RSprite {
 public:
  static constexpr Size kArea{810, 190};
  // 0 no disciple to station, 1 a level limit, 2 no popular disciple, 3 no own disciple to place, 4 no hire.
  explicit NoListTips(int type);
};

}  // namespace rescuegirls
