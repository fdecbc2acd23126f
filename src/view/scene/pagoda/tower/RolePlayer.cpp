/*
 * Places the player's figure on the stairs and runs it between floors. setToLevelPosition puts it
 * down at once and fixes the base floor; runToLevel sets a target height and a step, and step then
 * zigzags between kLeft and kRight until arrive snaps the figure into place and calls the
 * callback. Each of the three emits kChange after setting the current floor or reaching it.
 */
#include "view/scene/pagoda/tower/RolePlayer.h"

#include <cmath>

#include "model/UserDataManager.h"
#include "platform/data/Numbers.h"
#include "ui/movie/MovieBigImages.h"
#include "view/scene/story/role/LoadPlayerBigImages.h"

namespace {

constexpr double kFigureScale = 0.7;
constexpr double kStairSlope = 0.6283185307179586;  // The stairs' angle, in radians.
constexpr double kFootOffset = 20;
constexpr double kTurnX = 300;

}  // namespace

double RolePlayer::runStep() { return kClimbStep / std::atan(kStairSlope); }

RolePlayer::RolePlayer() : RSprite(false) {}

void RolePlayer::initRoleBigImages() {
  // The images are loaded once; later calls do nothing until dispose clears the loader.
  if (loader_) return;
  loader_ = keep(make<LoadPlayerBigImages>(toInt(UserDataManager::getInstance().iconID)));
  movie_ = keep(make<MovieBigImages>(loader_->cbitImages(), "idle/", 0, 0, 0, Action{}, true, false, true));
  const auto render = addChild(movie_->getRender());
  render->setScale(kFigureScale);
}

Point RolePlayer::standPoint(int floor, int baseFloor) {
  const int j = floor - baseFloor + 1;
  // The places repeat every four floors. With base 1, floor 5 gives j 5, slot 1, on the right at
  // three floor steps less 20. The second modulo keeps floors below the base in range: floor -2
  // gives j -2 and slot 2.
  const int slot = ((j % 4) + 4) % 4;
  return {j % 2 == 0 ? kLeft : kRight, (4 - slot) * kFloorStep - kFootOffset};
}

void RolePlayer::setToLevelPosition(int floor, int baseFloor) {
  currLevel_ = floor;
  baseLevel_ = baseFloor;
  setPosition(standPoint(floor, baseFloor));
  face((floor - baseFloor + 1) % 2 != 0);
  emit(Events::kChange);
}

void RolePlayer::face(bool leftwards) {
  // Before the images are set up there is nothing to mirror, yet the position can already be set.
  if (!movie_) return;
  movie_->getRender()->setScaleX(leftwards ? -kFigureScale : kFigureScale);
}

void RolePlayer::runToLevel(int floor, std::function<void(const Value&)> onArrival, Value arguments) {
  // A call during a run is dropped whole, its callback included.
  if (moving_) return;
  // Higher floors lie at a smaller y, so climbing two floors subtracts two floor steps. For the
  // current floor the target equals y, and the first downward step already arrives.
  targetY_ = y() - (floor - currLevel_) * kFloorStep;
  stepY_ = floor > currLevel_ ? -kClimbStep : kClimbStep;
  currLevel_ = floor;
  onArrival_ = std::move(onArrival);
  arguments_ = std::move(arguments);
  stepX_ = x() > kTurnX ? -runStep() : runStep();
  face(stepX_ < 0);
  moving_ = true;
  if (movie_) movie_->setPrefix("run/");
  // The handle must be stored before the direct step call, since that step may arrive and cancel
  // it.
  frames_ = onFrame([this] { step(); });
  emit(Events::kChange);
  step();
}

void RolePlayer::step() {
  setPosition(x() + stepX_, y() + stepY_);
  // At either edge x is clamped and the direction turned, while the climb goes on.
  if (x() >= kRight) {
    setX(kRight);
    stepX_ = -std::abs(stepX_);
    face(true);
  } else if (x() <= kLeft) {
    setX(kLeft);
    stepX_ = std::abs(stepX_);
    face(false);
  }
  if ((stepY_ < 0 && y() <= targetY_) || (stepY_ > 0 && y() >= targetY_)) arrive();
}

void RolePlayer::arrive() {
  frames_.cancel();
  moving_ = false;
  if (movie_) movie_->setPrefix("idle/");
  // The last step can overshoot, so y is set to the exact target and x to the side that standPoint
  // gives this floor.
  setY(targetY_);
  const bool odd = (currLevel_ - baseLevel_ + 1) % 2 != 0;
  setX(odd ? kRight : kLeft);
  face(odd);
  emit(Events::kChange);
  // Callback and arguments are moved out first and moving_ is already false, so the callback may
  // start another run without its new values being wiped. Undefined arguments mean that no
  // callback is made.
  const auto action = std::exchange(onArrival_, {});
  const Value arguments = std::exchange(arguments_, {});
  if (action && !arguments.isUndefined()) action(arguments);
}

void RolePlayer::dispose() {
  frames_.cancel();
  RSprite::dispose();
  loader_ = nullptr;
  movie_ = nullptr;
  currLevel_ = 0;
  baseLevel_ = 1;
  moving_ = false;
  onArrival_ = {};
  arguments_ = Value();
}
