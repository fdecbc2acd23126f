// Winter's snow, which needs no atlas.
#pragma once

#include "view/game/festival/SeasonEffectBase.h"

class SnowEffect : public SeasonEffectBase {
 public:
  explicit SnowEffect(int width);

  void update() override;
};
