/*
 * Swings the button on a cosine, up to 10 pixels to either side of its origin.
 */
#include "view/scene/rescuegirls/common/BtnGoRescuse.h"

#include <cmath>
#include <numbers>

#include "ui/button/PSwfLoaderButton.h"

namespace rescuegirls {

BtnGoRescuse::BtnGoRescuse(Action onClick) : RSprite(true) {
  const std::string picture = "assets/images/ui/rescuegirls/common/mv/btn_go1.png";
  button_ = add<PSwfLoaderButton>(StatePaths{picture, picture}, std::move(onClick));
  onFrame([this] {
    // The angle wraps at a full turn; at 0.2 a frame one swing takes about 31 frames.
    angle_ = std::fmod(angle_ + 0.2, 2 * std::numbers::pi);
    button_->setX(kSway * std::cos(angle_));
  });
}

}  // namespace rescuegirls
