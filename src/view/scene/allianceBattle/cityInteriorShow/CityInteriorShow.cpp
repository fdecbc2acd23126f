/*
 * Matches the figures on the layer with the list of members. update first sends out those no
 * longer listed, then works through the list, giving each member a random spot to walk to and a
 * new figure if he has none. The far background follows the view on every frame.
 */
#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorShow.h"

#include <algorithm>

#include "core/rtools/Format.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorBG.h"
#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorPlayer.h"
#include "view/scene/allianceBattle/cityInteriorShow/LoadPlayerData.h"

CityInteriorShow::CityInteriorShow(const LoadPlayerData& figures)
    : DragSprite({.width = kWidth, .axes = Axes::Horizontal}), preloader_(figures) {
  setMouseEvent(true);
  background_ = add<CityInteriorBG>();
  layer_ = addAt<RSprite>({0, kFigureY});
  onFrame([this] { background_->cameraX(x()); });
}

std::vector<Ref<CityInteriorPlayer>> CityInteriorShow::figures() const {
  std::vector<Ref<CityInteriorPlayer>> found;
  for (const auto& child : layer_->children()) {
    if (auto figure = child.as<CityInteriorPlayer>()) found.push_back(std::move(figure));
  }
  return found;
}

Ref<CityInteriorPlayer> CityInteriorShow::figureOf(int uid) const {
  for (auto& figure : figures()) {
    if (figure->info.uid == uid) return figure;
  }
  return nullptr;
}

// Asks the preloader once for each figure id; a null answer is not kept as final, so the next
// member with that id asks again.
Ref<CBigImages> CityInteriorShow::sheetOf(int icon) {
  auto& sheet = sheets_[icon];
  if (!sheet) sheet = preloader_.getCbigImages(std::to_string(icon));
  return sheet;
}

void CityInteriorShow::update(std::vector<InfoABCityMember> members) {
  for (const auto& figure : figures()) {
    const bool stays = std::any_of(members.begin(), members.end(),
                                   [&](const InfoABCityMember& member) { return member.uid == figure->info.uid; });
    if (stays) continue;
    figure->isover = true;
    // The figure stays on the layer until it reaches the exit at 2700, beyond the 2000 wide
    // inside, so figureOf can still find it.
    figure->walkThrough({kExit});
  }
  work_ = std::move(members);
  while (!work_.empty()) {
    const InfoABCityMember member = work_.back();
    work_.pop_back();
    const Point spot{static_cast<double>(RTools::random(kSpotLeft, kSpotRight)), 0};
    // A member who stays gets a new spot at each update, and one caught on his way out is turned
    // round by clearing isover, so no second figure appears.
    if (const auto figure = figureOf(member.uid)) {
      figure->isover = false;
      figure->walkThrough({spot});
      continue;
    }
    // New figures start left of the inside, between -999 and -700, and walk in to a spot between
    // 200 and 1800.
    const auto figure = layer_->addAt<CityInteriorPlayer>(
        {static_cast<double>(RTools::random(kEnterLeft, kEnterRight)), 0}, member, sheetOf(member.zm_icon));
    figure->walkThrough({spot});
  }
}
