// A tab of the roster manager: the cards of the hill on screen, the counts, a tip and the move button.
#pragma once

#include "ui/base/RSprite.h"

class XiakeControl;

class XiakeHillPage : public RSprite {
 public:
  XiakeHillPage(const Ref<CBigImages>& sheet, const Ref<XiakeControl>& control);
};
