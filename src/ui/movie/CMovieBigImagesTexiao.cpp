/*
 * Builds the effect when it is switched on and drops it when it is switched off. The movie itself
 * is no child here: effect_ owns it, while its render sits in the display.
 */
#include "ui/movie/CMovieBigImagesTexiao.h"

#include "ui/movie/MovieBigImagesTexiao.h"

namespace {

constexpr int kFps = 24;

}  // namespace

CMovieBigImagesTexiao::CMovieBigImagesTexiao(std::string name, double x, double y, bool play, int repeat, bool clear,
                                             Action onFinish, bool isMouseEvent)
    : RSprite(isMouseEvent), settings_{std::move(name), play, repeat, clear, std::move(onFinish)} {
  setPosition(x, y);
}

void CMovieBigImagesTexiao::dispose() {
  delTexiao();
  RSprite::dispose();
}

void CMovieBigImagesTexiao::addTexiao(double scale) {
  // A second call leaves the running effect and its scale as they are.
  if (effect_) return;
  effect_ = make<MovieBigImagesTexiao>(settings_.name, 0, 0, settings_.repeat, settings_.onFinish, settings_.play,
                                       settings_.clear);
  effect_->setFps(kFps);
  addChild(effect_->getRender())->setScale(scale);
}

void CMovieBigImagesTexiao::delTexiao() {
  // The field is emptied before the disposal, so code that runs during it already finds no effect.
  if (effect_) std::exchange(effect_, nullptr)->dispose();
}
