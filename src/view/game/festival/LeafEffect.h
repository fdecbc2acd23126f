// Spring's blossoms, summer's leaves and autumn's maple leaves, which the wind blows down and to the right.
#pragma once

#include "view/game/festival/SeasonEffectBase.h"

class CTextureAtlas;

class LeafEffect : public SeasonEffectBase {
 public:
  struct Look {
    int count;
    const char* frames;  // The prefix of its regions.
    int rateSpread;      // Of an animation's rate; with 0 the regions are three still pictures.
    double maxSpin;      // Radians a frame.
  };
  static constexpr Look kSpring{20, "花2", 12, 0.02};
  static constexpr Look kSummer{10, "叶", 4, 0.02};
  static constexpr Look kAutumn{10, "枫叶", 0, 0.1};

  // It is empty until the atlas has arrived.
  LeafEffect(int width, const Look& look, const Ref<CTextureAtlas>& atlas);

  void update() override;

 private:
  void addLeaf(const Look& look, const Ref<CTextureAtlas>& atlas);
};
