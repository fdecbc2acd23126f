#include "view/scene/feeder/Player.h"

#include <algorithm>
#include <cmath>

#include "core/sound/SoundManager.h"
#include "view/scene/DragSprite.h"
#include "view/scene/feeder/BoardRules.h"

namespace feeder {
namespace {

constexpr char kRunSound[] = "pk_run";

}  // namespace

Player::Player(const std::string& iconID) : MainLineRoleBox(iconID) {
  onFrame([this] { frame(); });
}

void Player::gotoMove(std::vector<Point> points, Arg<DragSprite> view) {
  points_ = std::move(points);
  std::reverse(points_.begin(), points_.end());  // Taken from the back.
  view_ = view.get();
  moving_ = true;
  // A walk that takes over from one under way must not leave that one's sound looping.
  stopSound();
  soundKey_ = SoundManager::getInstance().playTexiaoSound(kRunSound, 0);
}

void Player::frame() {
  if (!moving_) return;
  if (target_ && (std::abs(target_->x - x()) >= kSpeed || std::abs(target_->y - y()) >= kSpeed)) {
    gotoAndPlay(frame_run);
    const double dx = target_->x - x();
    const double dy = target_->y - y();
    if (std::abs(dx) >= kSpeed) {
      setX(x() + (dx > 0 ? kSpeed : -kSpeed));
      facing_ = dx > 0 ? 1 : -1;
      setFacing(facing_);
    }
    if (std::abs(dy) >= kSpeed) setY(y() + (dy > 0 ? kSpeed : -kSpeed));
    if (const auto view = view_.lock()) view->showXY(position());
    return;
  }
  if (!points_.empty()) {
    target_ = points_.back();
    points_.pop_back();
    return;
  }
  gotoAndPlay(frame_daiji);
  setFacing(facing_);
  target_.reset();
  moving_ = false;
  emit(EVENT_NEXT);
  stopSound();
}

void Player::stopSound() {
  if (soundKey_ >= 0) SoundManager::getInstance().clearTexiao(kRunSound, soundKey_);
  soundKey_ = -1;
}

void Player::dispose() {
  stopSound();
  MainLineRoleBox::dispose();
}

}  // namespace feeder
