// A hero's card in the roster manager, with the box that ticks it for a move.
#pragma once

#include "model/xiake/InfoXiakeNpc.h"
#include "ui/list/BasicPageRender.h"

class XiakeControl;

class XiakePageBox : public BasicPageRender<InfoXiakeNpc> {
 public:
  static constexpr Size kSize{175, 315};

  // All cards share one background.
  XiakePageBox(Ref<CBigImages> sheet, Ref<BitmapData> background, Ref<XiakeControl> control);
  ~XiakePageBox() override;

 private:
  void render() override;
  Ref<RSprite> addTraits();
  void addSelectBox();

  const Ref<CBigImages> sheet_;
  const Ref<BitmapData> background_;
  const Ref<XiakeControl> control_;
};
