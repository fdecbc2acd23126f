#include "gpu/figure/CPetMove3D.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/rtools/Format.h"

namespace {

constexpr int kSpeed = 16;    // Pixels a frame.
constexpr double kTouch = 2;  // Pixels that two names' boxes may share, their outlines only.

// -1, 1, or 0 when less than a step remains.
int direction(double way) { return (way >= kSpeed) - (way <= -kSpeed); }

}  // namespace

CPetMove3D::CPetMove3D(int figureId) : CPet3D(figureId) {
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
  if (std::abs(targetX - x()) > std::max<double>(distance_, reach_)) {
    reach_ = 0;
    restAt(targetX, targetX + RTools::random(0, distance_) - distance_ / 2);
  } else if (nameMeetsAnother(x(), 0)) {
    // Come to rest under another name, as when its hero has walked onto it: it steps aside.
    restAt(targetX, x());
  }
  if (!destination_) faceLikeTarget();
}

// Runs to the place nearest `wanted` where its name meets no other: within its follow distance of the target where
// there is one, else a little further, where it may then stay until the target moves on; `wanted` where there is none.
void CPetMove3D::restAt(double targetX, double wanted) {
  double at = wanted;
  if (nameMeetsAnother(wanted, kSpeed)) {
    const auto clear = clearPlaceNear(targetX, wanted, distance_);
    const auto further = clear ? clear : clearPlaceNear(targetX, wanted, 2 * distance_);
    if (further) at = *further;
    if (!clear && further) reach_ = std::abs(at - targetX) + kSpeed;
  }
  if (at != x()) destination_ = Point(at, y());
}

// Whether its name, were it standing at `at`, would meet another figure's name beside it, with `margin` to spare.
bool CPetMove3D::nameMeetsAnother(double at, double margin) const {
  const Rect own = nameBoundsIn(parent());
  if (own.isEmpty()) return false;
  const Rect there = own.translated({at - x(), 0});
  const Rect wide{there.x - margin, there.y, there.width + 2 * margin, there.height};
  for (const auto& child : parent()->children()) {
    const auto* figure = dynamic_cast<const Figure3D*>(child.get());
    if (!figure || figure == this || !figure->visible()) continue;
    const Rect shared = figure->nameBoundsIn(parent()).intersected(wide);
    if (shared.width > kTouch && shared.height > kTouch) return true;
  }
  return false;
}

// The place nearest `wanted`, within `limit` of the target at `targetX` and with its name on the screen, where its
// name meets no other, with a step to spare: it stops within a step of where it runs to.
std::optional<double> CPetMove3D::clearPlaceNear(double targetX, double wanted, double limit) const {
  const Rect own = nameBoundsIn(parent());
  const auto onScreen = [&](double at) {
    const double left = parent()->localToDesign({own.x + at - x(), own.y}).x;
    const double right = parent()->localToDesign({own.right() + at - x(), own.y}).x;
    return std::min(left, right) >= 0 && std::max(left, right) <= GameManager::stageWidth;
  };
  for (double shift = kSpeed; shift <= 2 * limit; shift += kSpeed) {
    for (const double at : {wanted - shift, wanted + shift}) {
      if (std::abs(at - targetX) <= limit && onScreen(at) && !nameMeetsAnother(at, kSpeed)) return at;
    }
  }
  return std::nullopt;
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
