// The pagoda's grab log: what happened to the player's rooms, with the awards to claim. Closing it lights the log's
// button again by what is left.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class SVSimpleScroll;
class WarLogItem;

class WarLogPanel : public RSprite {
 public:
  static constexpr char SERVICE_AWARD[] = "TowerService.getGrapAwards";
  static constexpr double kRowGap = 5;

  explicit WarLogPanel(bool isMouseEvent = true);

  void initPanel(Arg<CBigImages> sheet);
  void dispose() override;

 private:
  void fill(const Value& list);
  void claim(WarLogItem& row);

  Ref<CBigImages> sheet_;
  Ref<RSprite> rows_;
  Ref<SVSimpleScroll> scroller_;
};
