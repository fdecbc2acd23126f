/*
 * Swings the arrow sideways on a cosine, from 10 to -10 and back, one step a frame; hiding cancels
 * the frame callback but keeps the phase for the next show.
 */
#include "view/ui/chuangdang/RtArrow.h"

#include <cmath>
#include <numbers>

#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr double kSwingDistance = 10;
constexpr double kPhaseStep = 0.2;  // Radians a frame.

}  // namespace

RtArrow::RtArrow() : picture_(addImage({}, "assets/images/img/img_arrow_right.png")) { hide(); }

void RtArrow::show() {
  setVisible(true);
  swing_ = onFrame([this] {
    picture_->setX(std::cos(phase_) * kSwingDistance);
    phase_ = std::fmod(phase_ + kPhaseStep, 2 * std::numbers::pi);
  });
}

void RtArrow::hide() {
  setVisible(false);
  swing_.cancel();
}
