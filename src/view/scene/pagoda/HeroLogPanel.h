// The pagoda's hero list: the thirty best climbers of the floors, five a page.
#pragma once

#include "ui/base/RSprite.h"

class CBigImages;
class HeroLogItem;
template <class Cell>
class RPageMovePanel;

class HeroLogPanel : public RSprite {
 public:
  static constexpr char SERVICE_TOP[] = "TowerService.getTop30";

  explicit HeroLogPanel(bool isMouseEvent = true);

  void initPanel(Arg<CBigImages> sheet);
  void dispose() override;

 private:
  Ref<RPageMovePanel<HeroLogItem>> list_;
};
