#include "ui/button/CRightLeftButton.h"

namespace {

constexpr int kWidthOfBothArrows = 98;

}  // namespace

CRightLeftButton::CRightLeftButton(double distance, ClickHandler onRight, ClickHandler onLeft, Duration delayed)
    : RSprite(true),
      width_(distance + kWidthOfBothArrows),
      left_(add<PSwfLoaderButton>(CommonButtons::leftArrow(), std::move(onLeft))),
      right_(addAt<PSwfLoaderButton>({width_, 0}, CommonButtons::leftArrow(), std::move(onRight))) {
  // Mirrored, the left arrow serves as the right one and reaches leftwards from its x: for a
  // distance of 100, from 198 back towards the gap.
  right_->setScaleX(-1);
  left_->delayed = right_->delayed = delayed;
}
