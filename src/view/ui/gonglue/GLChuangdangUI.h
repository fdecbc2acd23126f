// The roaming-boss tab of the strategy guides: a scrolling column with a bar for each boss.
#pragma once

#include "ui/base/RSprite.h"

class GLChuangdangUI : public RSprite {
 public:
  explicit GLChuangdangUI(CBigImages& sheet);
};
