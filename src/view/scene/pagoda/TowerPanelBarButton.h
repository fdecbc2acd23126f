// One guardian of a pagoda floor in the floor panel: head, level, name, power and the boss badge, stamped and greyed
// once beaten. A tap raises PAGEDA_TOWER_BAR_EVENT.
#pragma once

#include "platform/base/Event.h"
#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
struct NPCTb;

class TowerPanelBarButton : public RSprite {
 public:
  static constexpr EventType<> PAGEDA_TOWER_BAR_EVENT{"PAGEDA_TOWER_BAR_EVENT"};

  explicit TowerPanelBarButton(bool isMouseEvent = true);

  void initPanel(Arg<CBigImages> sheet, Ref<NPCTb> info, bool isFailure, const Value& entry, int id);
  void select(bool on);
  // Whether the stamp flies in, for the way-back data of the fight just won.
  static bool stampFlies(const Value& openPanleData, int passedLevel, int id);

  Ref<NPCTb> info;
  int id = 0;
  bool isFailure = false;

 private:
  Ref<Bitmap> plain_;
  Ref<Bitmap> selected_;
};
