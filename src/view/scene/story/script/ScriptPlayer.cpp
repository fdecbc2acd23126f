/*
 * Walks an actor along a queue of points, one step a frame: gotoMove sets the path and starts the
 * frame handler, step uses up the points, and arrive ends the handler and the footsteps.
 */
#include "view/scene/story/script/ScriptPlayer.h"

#include "core/sound/SoundManager.h"
#include "platform/data/Strings.h"
#include "platform/tween/RestingPose.h"

namespace {

constexpr int kStep = 16;
constexpr char kFootsteps[] = "pk_run";

// -1, 1, or 0 when less than a step remains.
int direction(double way) { return (way >= kStep) - (way <= -kStep); }

}  // namespace

ScriptPlayer::ScriptPlayer(const std::string& iconID, const std::string& name) : MainLineRoleBox(iconID) {
  setNameLabel(escapeHtml(name));
}

void ScriptPlayer::dispose() {
  MainLineRoleBox::dispose();
  SoundManager::getInstance().clearTexiao(kFootsteps);
}

void ScriptPlayer::gotoMove(std::deque<Point> path) {
  path_ = std::move(path);
  // It stops within a step of the path's end.
  if (!path_.empty()) RestingPose::settlesAt(*this, path_.back());
  // A walk under way keeps its frame handler and sound and just follows the new path; a second
  // handler would double the pace.
  if (walking_.active()) return;
  footsteps_ = SoundManager::getInstance().playTexiaoSound(kFootsteps, 0);
  walking_ = onFrame([this] { step(); });
}

void ScriptPlayer::step() {
  if (path_.empty()) return arrive();
  const int across = direction(path_.front().x - x());
  const int down = direction(path_.front().y - y());
  // From x 100 to 150 it steps to 116, 132 and 148, drops the point with 2 left, and arrives on
  // the next frame.
  if (across == 0 && down == 0) return path_.pop_front();
  gotoAndPlay(frame_run);
  moveBy(across * kStep, down * kStep);
  if (across != 0) setFacing(facing_ = across);
}

void ScriptPlayer::arrive() {
  walking_.cancel();
  RestingPose::settlesAt(*this, std::nullopt);
  gotoAndPlay(frame_daiji);
  setFacing(facing_);
  SoundManager::getInstance().clearTexiao(kFootsteps, footsteps_);
  emit(MOVE_OVER);
}
