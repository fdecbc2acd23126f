// The icon of a resource that a stage gives, with its tip.
#pragma once

#include "model/story/ChapterOverview.h"
#include "ui/base/RSprite.h"

class ItemResouce : public RSprite {
 public:
  explicit ItemResouce(const ChapterOverview::Resource& resource);
};
