#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorPlayer.h"

#include <algorithm>
#include <cmath>

#include "model/rtools/PlayerText.h"

CityInteriorPlayer::CityInteriorPlayer(const InfoABCityMember& member, Ref<CBigImages> sheet)
    : MainLineRoleBox(std::move(sheet)), info(member) {
  setNameLabel(RTools::escapePlayerName(info.zm_name));
  onFrame([this] { frame(); });
}

void CityInteriorPlayer::gotoMove(std::vector<Point> points) {
  std::reverse(points.begin(), points.end());
  points_ = std::move(points);
  walking_ = true;
}

void CityInteriorPlayer::frame() {
  if (!walking_) return;
  if (target_ && (std::abs(target_->x - x()) >= kSpeed || std::abs(target_->y - y()) >= kSpeed)) {
    gotoAndPlay(frame_run);
    const double dx = target_->x - x(), dy = target_->y - y();
    if (std::abs(dx) >= kSpeed) {
      setX(x() + (dx > 0 ? kSpeed : -kSpeed));
      facing_ = dx > 0 ? 1 : -1;
      setFacing(facing_);
    }
    if (std::abs(dy) >= kSpeed) setY(y() + (dy > 0 ? kSpeed : -kSpeed));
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
  walking_ = false;
  if (isover) discard();
}

void CityInteriorPlayer::dispose() { superDispose(); }
