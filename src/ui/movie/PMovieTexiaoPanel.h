// Holds a named movie-file effect that exists only while it is switched on.
#pragma once

#include "ui/base/RSprite.h"
#include "ui/movie/EffectSettings.h"

class PMovieTeXiao;

class PMovieTexiaoPanel : public RSprite {
 public:
  explicit PMovieTexiaoPanel(std::string name, double x = 0, double y = 0, bool play = true, int repeat = 0,
                             bool clear = true, Action onFinish = {});

  void dispose() override;

  void update(bool show) { show ? addTexiao() : delTexiao(); }
  // An effect that is there plays again from its start.
  void addTexiao();
  void delTexiao();
  const Ref<PMovieTeXiao>& texiao() const { return effect_; }

 private:
  EffectSettings settings_;
  Ref<PMovieTeXiao> effect_;
};
