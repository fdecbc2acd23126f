// One way to earn a resource, with a button that leads to its feature.
#pragma once

#include "model/story/ResourceWay.h"
#include "ui/base/RSprite.h"

class ItemGetResource : public RSprite {
 public:
  ItemGetResource(CBigImages& sheet, Ref<BitmapData> background, const ResourceWay& way);
};
