/*
 * Walks one member's figure a step on each frame and discards it once it has arrived on its way
 * out.
 */
#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorPlayer.h"

#include "model/rtools/PlayerText.h"

CityInteriorPlayer::CityInteriorPlayer(const InfoABCityMember& member, Ref<CBigImages> sheet)
    : MainLineRoleBox(std::move(sheet)), info(member) {
  setNameLabel(RTools::escapePlayerName(info.zm_name));
  onFrame([this] { frame(); });
}

void CityInteriorPlayer::frame() {
  // isover counts only on arrival, so a member who comes back while walking out can still be kept.
  if (walkOn(kSpeed) == Walked::kArrived && isover) discard();
}

void CityInteriorPlayer::dispose() { superDispose(); }
