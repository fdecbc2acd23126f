#include "view/scene/feeder/Player.h"

#include <algorithm>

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
  if (target_ && stepTowards(*target_, kSpeed)) {
    if (const auto view = view_.lock()) view->showXY(position());
    return;
  }
  if (!points_.empty()) {
    target_ = points_.back();
    points_.pop_back();
    return;
  }
  gotoAndPlay(frame_daiji);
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
