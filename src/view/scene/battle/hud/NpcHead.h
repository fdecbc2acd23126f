// A fighter's head on the status display: small in a row, large with its stars in the current fighter's panel.
#pragma once

#include "ui/base/RSprite.h"

class NowPKBattleScene;
struct InfoNPCData;

class NpcHead : public RSprite {
 public:
  NpcHead(NowPKBattleScene& scene, const InfoNPCData& fighter, bool small);

  // The effect of a pet's potential. It plays only once on a head.
  void playQianzhi();
  bool hasPlayedQianzhi() const { return effectPlayed_; }

 private:
  NowPKBattleScene& scene_;
  bool effectPlayed_ = false;
};
