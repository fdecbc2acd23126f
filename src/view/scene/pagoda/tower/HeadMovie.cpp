/*
 * Offsets a picture by half its size and, with autoPlay, moves it vertically each frame along a
 * sine.
 */
#include "view/scene/pagoda/tower/HeadMovie.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPhaseStep = 0.15;

}  // namespace

HeadMovie::HeadMovie(Ref<BitmapData> picture, bool autoPlay, double change) : RSprite(false) {
  image_ = add<Bitmap>(std::move(picture));
  const double top = std::floor(-image_->height() / 2);
  image_->setPosition(std::floor(-image_->width() / 2), top);
  if (!autoPlay) return;
  onFrame([this, change] {
    // Wrapping at pi keeps the sine between 0 and 1, so the picture moves to one side only and
    // each cycle restarts near zero.
    phase_ = std::fmod(phase_ + kPhaseStep, std::numbers::pi);
    image_->setY(std::sin(phase_) * change);
  });
}

double HeadMovie::imageY() const { return image_->y(); }
