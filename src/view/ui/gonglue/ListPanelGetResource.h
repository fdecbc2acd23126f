// The framed, scrolling list of the ways to earn a resource.
#pragma once

#include "model/story/ResourceWay.h"
#include "ui/base/RSprite.h"

class RVScrollBar;

class ListPanelGetResource : public RSprite {
 public:
  explicit ListPanelGetResource(Ref<CBigImages> sheet);

  // Rebuilds the rows, and slides back to the top.
  void setDataList(const std::vector<ResourceWay>& ways);

 private:
  Ref<CBigImages> sheet_;
  Ref<BitmapData> rowBackground_;
  Ref<RSprite> rows_;
  Ref<RVScrollBar> scroller_;
};
