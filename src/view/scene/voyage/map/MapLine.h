// One sea route of the chart, plain or highlighted.
#pragma once

#include "ui/base/RSprite.h"

class MapLine : public RSprite {
 public:
  explicit MapLine(int id);

  void select(bool on);

  const int id;

 private:
  Ref<Bitmap> picture_;
};
