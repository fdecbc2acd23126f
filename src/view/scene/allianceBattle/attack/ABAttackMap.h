// The battle map: the battlefield dragged on both axes with 80 pixels of room above and below, its five cities, and the
// wild geese crossing it once when it is built.
#pragma once

#include "view/scene/DragSprite.h"

class AllianceBattleControl;
class CBigImages;
class InfoABManager;

class ABAttackMap : public DragSprite {
 public:
  static constexpr int kMargin = 80;

  ABAttackMap(InfoABManager& manager, AllianceBattleControl& control, Ref<CBigImages> sheet);
};
