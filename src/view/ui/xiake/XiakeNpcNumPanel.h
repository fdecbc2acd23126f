// How full the two hills are, and the button that buys back-hill room.
#pragma once

#include "ui/base/RSprite.h"

class XiakeControl;

class XiakeNpcNumPanel : public RSprite {
 public:
  XiakeNpcNumPanel(const Ref<CBigImages>& sheet, const Ref<XiakeControl>& control);
};
