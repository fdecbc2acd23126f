#include "gpu/figure/CPetMove3D.h"

#include <cmath>

#include "core/rtools/Format.h"
#include "ui/base/OwnSheet.h"

namespace {

constexpr int kSpeed = 16;  // Pixels a frame.

// -1, 1, or 0 when less than a step remains.
int direction(double way) { return (way >= kSpeed) - (way <= -kSpeed); }

}  // namespace

CPetMove3D::CPetMove3D(int figureId) : CPet3D(figureId) {
  // It runs about its target by itself and stops anywhere near it, its name over the target's as often as not: a
  // figure that passes over the others as a fighter does, judged apart from them.
  OwnSheet::declare(*this);
  onFrame([this] { destination_ ? step() : watch(); });
}

void CPetMove3D::follow(Arg<DisplayObject> target, int distance) {
  target_ = target.get();
  distance_ = distance;
  faceLikeTarget();
}

void CPetMove3D::watch() {
  if (!target_ || !target_->parent() || !parent()) return;
  const double targetX = target_->localTo(parent()).x;
  if (std::abs(targetX - x()) <= distance_) return faceLikeTarget();
  destination_ = Point(targetX + RTools::random(0, distance_) - distance_ / 2, y());
}

void CPetMove3D::step() {
  const int across = direction(destination_->x - x());
  const int down = direction(destination_->y - y());
  if (across == 0 && down == 0) {
    gotoAndPlay(frame_daiji);
    faceLikeTarget();
    destination_.reset();
    return;
  }
  gotoAndPlay(frame_run);
  moveBy(across * kSpeed, down * kSpeed);
  if (across != 0) setFacing(across);
}

// Only the animation turns: mirroring the whole pet as well would undo that, and write its name backwards.
void CPetMove3D::faceLikeTarget() {
  if (!target_) return;
  setScaleX(std::abs(target_->scaleX()));
  setFacing(target_->scaleX() < 0 ? -1 : 1);
}
