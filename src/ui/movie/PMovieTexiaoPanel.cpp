/*
 * Creates the effect player from the stored settings when switched on, and discards it when
 * switched off.
 */
#include "ui/movie/PMovieTexiaoPanel.h"

#include "ui/movie/PMovieTeXiao.h"

PMovieTexiaoPanel::PMovieTexiaoPanel(std::string name, double x, double y, bool play, int repeat, bool clear,
                                     Action onFinish)
    : settings_{std::move(name), play, repeat, clear, std::move(onFinish)} {
  setPosition(x, y);
}

void PMovieTexiaoPanel::dispose() {
  delTexiao();
  RSprite::dispose();
}

void PMovieTexiaoPanel::addTexiao() {
  // A player that cleared itself after finishing has lost its clip and its handler, so it is
  // replaced instead of played again.
  if (effect_ && !effect_->isClearData()) {
    effect_->play();
    return;
  }
  delTexiao();
  effect_ =
      add<PMovieTeXiao>(settings_.name, 0, 0, settings_.repeat, settings_.onFinish, settings_.play, settings_.clear);
}

void PMovieTexiaoPanel::delTexiao() {
  if (effect_) std::exchange(effect_, nullptr)->discard();
}
