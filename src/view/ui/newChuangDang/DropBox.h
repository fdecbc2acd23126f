// The row of what a stage drops, followed by the resources that it gives.
#pragma once

#include "model/story/ChapterOverview.h"
#include "ui/base/RSprite.h"

class DropBox : public RSprite {
 public:
  DropBox() : RSprite(true) {}

  // A stage without drops leaves the row empty.
  void update(CBigImages& sheet, const ChapterOverview::Stage& stage);
};
