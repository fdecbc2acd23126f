// The award of a battle, cell by cell, over a hint. On a report's first play, building it credits the resources.
#pragma once

#include "model/drop/DropRecord.h"
#include "ui/base/RSprite.h"

class NowPKBattleScene;
class Value;

class WinPanel : public RSprite {
 public:
  // The key of a report's award under which the action points that the fight left stand: a balance, not a gain.
  static constexpr char kStamina[] = "physical";

  WinPanel(const NowPKBattleScene& scene, const Value& award);
  // What a report's award tells the player he receives: its experience, silver and martial spirit, and its drops.
  static DropList toldOf(const Value& award);

 private:
  void listAward(const NowPKBattleScene& scene, const Value& award);
  Point nextSlot();

  int slotsFilled_ = 0;
};
