// Holds a named sheet effect that exists only while it is switched on, such as the glow on a button.
#pragma once

#include "ui/base/RSprite.h"
#include "ui/movie/EffectSettings.h"

class MovieBigImagesTexiao;

class CMovieBigImagesTexiao : public RSprite {
 public:
  // Shows nothing until `update(true)` or `addTexiao`.
  explicit CMovieBigImagesTexiao(std::string name, double x = 0, double y = 0, bool play = true, int repeat = 0,
                                 bool clear = true, Action onFinish = {}, bool isMouseEvent = false);

  void dispose() override;

  void update(bool show) { show ? addTexiao() : delTexiao(); }
  // Does nothing while there is an effect, even a finished one.
  void addTexiao(double scale = 1);
  void delTexiao();
  const Ref<MovieBigImagesTexiao>& texiao() const { return effect_; }

 private:
  EffectSettings settings_;
  Ref<MovieBigImagesTexiao> effect_;
};
