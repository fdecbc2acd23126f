// The strip of one side's heads in the statistics, of which one is selected; at first the first.
#pragma once

#include "ui/base/RSprite.h"

class NowPKBattleScene;

class NpcHeadList : public RSprite {
 public:
  // `onSelect` gets the fighter's id when the player picks another head.
  NpcHeadList(const NowPKBattleScene& scene, bool isLeft, std::function<void(int)> onSelect);
  ~NpcHeadList() override;

 private:
  class Head;

  void select(Head& head);

  Weak<Head> selected_;
};
