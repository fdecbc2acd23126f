// The figures of one fighter of a battle, compared with those of an opponent.
#pragma once

#include "ui/base/RSprite.h"

class NowPKBattleScene;

class NpcInfoShow : public RSprite {
 public:
  NpcInfoShow(const NowPKBattleScene& scene, bool isLeft);

  // An unknown fighter leaves the figures empty; an unknown opponent counts as all zeros.
  void setNpcID(int id, int opponentId);

 private:
  const NowPKBattleScene& scene_;
  const bool isLeft_;
  Ref<RSprite> figures_;
};
