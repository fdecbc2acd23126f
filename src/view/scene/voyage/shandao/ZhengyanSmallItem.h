// A mantra's glyph, small, on its own background: the row of mantras across the top of the board.
#pragma once

#include "ui/base/RSprite.h"

class ZhengyanSmallItem : public RSprite {
 public:
  explicit ZhengyanSmallItem(int cell);
};
