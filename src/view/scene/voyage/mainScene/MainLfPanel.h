// The port's left column: the merchant way, the ticket exchange and the wealth ranking, with a glow on the ranking
// while one of its rewards waits.
#pragma once

#include "ui/base/RSprite.h"

class CMovieBigImagesTexiao;

class MainLfPanel : public RSprite {
 public:
  MainLfPanel();

  // Shows the glow while the state has a ranking reward waiting.
  void showRewardEffect();
  const Ref<CMovieBigImagesTexiao>& btnMovieEffect() const { return effect_; }
  void dispose() override;

 private:
  Ref<CMovieBigImagesTexiao> effect_;
};
