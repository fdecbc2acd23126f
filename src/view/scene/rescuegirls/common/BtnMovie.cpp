/*
 * Joins a picture and an arrow into one tap target and swings the arrow between x 185 and 215,
 * frame by frame.
 */
#include "view/scene/rescuegirls/common/BtnMovie.h"

#include <cmath>
#include <numbers>

#include "platform/display/InputEvents.h"
#include "ui/loaders/PSwfBitmap.h"

namespace rescuegirls {

BtnMovie::BtnMovie(const std::string& url, Action onClick) : RSprite(true) {
  addImage({}, url);
  arrow_ = addImage({kArrowX, 0}, "assets/images/img/img_arrow_right.png");
  // The click belongs to the button as a whole, not to the picture or the arrow.
  setMouseChildren(false, InputOff::kShowOnly);
  on(Mouse::kClick, [onClick = std::move(onClick)] {
    if (onClick) onClick();
  });
  onFrame([this] {
    // The first frame puts the arrow at 215, as the angle is still 0.
    arrow_->setX(kArrowX + kSway * std::cos(angle_));
    angle_ = std::fmod(angle_ + 0.2, 2 * std::numbers::pi);
  });
}

}  // namespace rescuegirls
