// The badges over the buildings, which follow the player's counters.
#pragma once

#include <vector>

#include "gpu/base/CSprite3D.h"

class BubbleTip3D;

class MainCityTipsLayer : public CSprite3D {
 public:
  MainCityTipsLayer();

  // A badge that the screen's controls cover in good part fades out until the city moves it clear: a "×2" that peeped
  // out beside a control's own count read as one number with it. Called as the ground moves.
  void keepClearOfControls();
  // Whether a badge that shows, as far as it bobs, meets that box of the screen.
  bool meets(const Rect& global) const;

 private:
  std::vector<Ref<BubbleTip3D>> bubbles_;
};
