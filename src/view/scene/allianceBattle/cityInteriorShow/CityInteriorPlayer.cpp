#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorPlayer.h"

#include <algorithm>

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
  if (target_ && stepTowards(*target_, kSpeed)) return;
  if (!points_.empty()) {
    target_ = points_.back();
    points_.pop_back();
    return;
  }
  gotoAndPlay(frame_daiji);
  target_.reset();
  walking_ = false;
  if (isover) discard();
}

void CityInteriorPlayer::dispose() { superDispose(); }
