/*
 * Walks the player's figure along the ground towards a target x, one fixed step per frame. A press
 * on the scene sets the target and puts the marker there; each frame then either takes a step and
 * reports it to MainLineScene, or stands once the target is near. start() has to run first, since
 * it takes the present x as the target and installs both the press listener and the frame job.
 */
#include "view/scene/story/stage/MainLineUserBox3D.h"

#include <cmath>

#include "core/GameManager.h"
#include "platform/display/InputEvents.h"
#include "ui/button/RButton.h"
#include "view/scene/story/stage/MainLineScene.h"

namespace {

constexpr int kStep = 15;
// Wider than one step of 15, so the figure does not swing back and forth around its target: from
// 21 away a step leaves 6, which counts as arrived.
constexpr int kNearEnough = 20;
constexpr int kGroundFromBottom = 150;
// Presses this close to the screen's edges are meant for the controls there.
constexpr int kTopMargin = 150;
constexpr int kBottomMargin = 130;

}  // namespace

int MainLineUserBox3D::groundY() { return GameManager::stageHeight - kGroundFromBottom; }

void MainLineUserBox3D::start() {
  targetX_ = x();
  listen(MainLineScene::getInstance(), Mouse::kDown, [this](const MouseEvent& press) { onPress(press); });
  onFrame([this] {
    if (isMove_) step();
  });
}

void MainLineUserBox3D::setMove(bool canMove) {
  isMove_ = canMove;
  if (!canMove) stand();
}

void MainLineUserBox3D::stopMove(double x) {
  targetX_ = x;
  if (marker_) marker_->setX(x);
}

void MainLineUserBox3D::onPress(const MouseEvent& press) {
  if (!isMove_ || dynamic_cast<const RButton*>(press.targetObject())) return;
  if (press.design.y < kTopMargin || press.design.y > GameManager::stageHeight - kBottomMargin) return;
  if (!marker_) marker_ = MainLineScene::getInstance().addClip("MainLine_clickLand_mc", {0, groundY()});
  marker_->setVisible(true);
  stopMove(press.design.x);
}

void MainLineUserBox3D::step() {
  if (std::abs(targetX_ - x()) <= kNearEnough) return stand();
  const int direction = targetX_ < x() ? -1 : 1;
  setFacing(direction);
  gotoAndPlay(frame_run);
  moveBy(direction * kStep, 0);
  MainLineScene::getInstance().move(direction * kStep);
}

void MainLineUserBox3D::stand() {
  setFacing(1);
  gotoAndPlay(frame_daiji);
  if (marker_) marker_->setVisible(false);
}
