// The content of the roster manager: the tabs of the two hills, and the way to the travelling study.
#pragma once

#include "ui/base/RSprite.h"

class XiakeControl;

class XiakeManager : public RSprite {
 public:
  XiakeManager(const Ref<CBigImages>& sheet, const Ref<XiakeControl>& control);
};
