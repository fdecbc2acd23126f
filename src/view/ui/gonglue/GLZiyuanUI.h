// The resource tab of the strategy guides: a strip of categories over the ways to earn the chosen one.
#pragma once

#include "ui/base/RSprite.h"

class GLZiyuanUI : public RSprite {
 public:
  explicit GLZiyuanUI(const Ref<CBigImages>& sheet);
};
