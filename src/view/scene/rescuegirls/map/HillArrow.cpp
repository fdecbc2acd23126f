/*
 * Hangs an arrow picture in a container, centred on the arrow's own point, and swings its foot 20
 * pixels above and below that point, frame by frame.
 */
#include "view/scene/rescuegirls/map/HillArrow.h"

#include <cmath>
#include <numbers>

namespace rescuegirls {

void HillArrow::setUp(Sprite& container, Ref<DisplayObject> picture) {
  picture_ = addChild(std::move(picture));
  picture_->setX(-picture_->width() / 2);
  container.addChild(Ref<HillArrow>(this));
  setVisible(true);
  onFrame([this] {
    picture_->setY(-picture_->height() + kSwing * std::cos(angle_));
    angle_ = std::fmod(angle_ + kStep, 2 * std::numbers::pi);
  });
}

void HillArrow::dispose() {
  RSprite::dispose();
  removeFromParent();
  picture_ = nullptr;
  angle_ = 0;
}

}  // namespace rescuegirls
