// Puts the picture of a voyage event where it belongs, once per kind and voyage: reefs, pirates and wrecks on the
// player's lane behind the ships, islands on the far sea, fog in front of everything.
#pragma once

#include <set>

#include "gpu/base/CSprite3D.h"

class CTextureAtlas;

class SailingEventShow3D : public CSprite3D {
 public:
  enum Kind { kRock = 1, kFog = 2, kIsland = 3, kPirate = 4, kWreck = 5 };
  static constexpr double kIslandY = 350;
  static constexpr double kPlayerShipX = 340;

  SailingEventShow3D(Ref<CTextureAtlas> atlas, Arg<CSprite3D> lane, Arg<CSprite3D> back, Arg<CSprite3D> front);

  // A kind shown before, or unknown, draws nothing.
  void show(int kind);
  bool shown(int kind) const { return shown_.contains(kind); }

 private:
  Ref<CTextureAtlas> atlas_;
  Weak<CSprite3D> lane_;
  Weak<CSprite3D> back_;
  Weak<CSprite3D> front_;
  std::set<int> shown_;
};
