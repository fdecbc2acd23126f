// The award of a battle, cell by cell, over a hint. On a report's first play, building it credits the resources.
#pragma once

#include "ui/base/RSprite.h"

class NowPKBattleScene;
class Value;

class WinPanel : public RSprite {
 public:
  WinPanel(const NowPKBattleScene& scene, const Value& award);

 private:
  void listAward(const NowPKBattleScene& scene, const Value& award);
  Point nextSlot();

  int slotsFilled_ = 0;
};
