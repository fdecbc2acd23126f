// The strip of a chapter's stage cards.
#pragma once

#include "model/story/ChapterOverview.h"
#include "view/ui/newChuangDang/SnapStrip.h"

class HeroBox : public SnapStrip {
 public:
  HeroBox();

  // Replaces the cards, and slides to the open one.
  void createBox(CBigImages& sheet, const std::vector<ChapterOverview::Stage>& stages);

 private:
  void onArrow(int direction) override;
};
