/*
 * Moves the token one step per frame and lets the board view follow each plain step. The walking
 * sound starts with a walk and stops on arrival, on a newer walk or on disposal, tracked by one
 * key.
 */
#include "view/scene/feeder/Player.h"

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
  walkThrough(std::move(points));
  // Held weakly, so a view that goes away during the walk is skipped.
  view_ = view.get();
  // A walk that takes over from one under way must not leave that one's sound looping.
  stopSound();
  soundKey_ = SoundManager::getInstance().playTexiaoSound(kRunSound, 0);
}

void Player::frame() {
  switch (walkOn(kSpeed)) {
    case Walked::kStepped:
      if (const auto view = view_.lock()) view->showXY(position());
      return;
    case Walked::kArrived: emit(EVENT_NEXT); return stopSound();
    case Walked::kNot:
    case Walked::kTurned: return;
  }
}

// A key of -1 means no sound is held, so repeated calls do nothing.
void Player::stopSound() {
  if (soundKey_ >= 0) SoundManager::getInstance().clearTexiao(kRunSound, soundKey_);
  soundKey_ = -1;
}

void Player::dispose() {
  stopSound();
  MainLineRoleBox::dispose();
}

}  // namespace feeder
