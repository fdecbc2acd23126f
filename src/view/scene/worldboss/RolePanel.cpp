/*
 * Brings the drawn figures into line with a list: known players are moved, new ones enter through
 * addRole(), and those no longer listed are removed and disposed. Figures are kept by player and
 * loaders by icon, so a loader stays for reuse after its figures have gone.
 */
#include "view/scene/worldboss/RolePanel.h"

#include <algorithm>

#include "ui/movie/MovieBigImages.h"
#include "view/scene/story/role/LoadPlayerBigImages.h"

namespace worldboss {
namespace {

constexpr double kFigureScale = 0.7;
constexpr double kSlideFrom = 50;

}  // namespace

RolePanel::RolePanel() : RSprite(false) {}

void RolePanel::updateRoleList(const std::vector<BossFigure>& list) {
  if (list.empty()) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const double x = kStepX * static_cast<double>(i), y = kStepY * static_cast<double>(i);
    Ref<DisplayObject> figure;
    if (const auto found = figures_.find(list[i].uid); found != figures_.end()) {
      figure = found->second;
      Tween::kill(figure);  // A slide-in still running would carry it back to its old place.
      figure->setPosition(x, y);
    } else {
      figure = addRole(list[i].uid, list[i].icon_id, x, y);
    }
    // Moves the figure to child index i, so drawing order follows list order. It is already a
    // child here, which makes numChildren() - 1 the highest index it can take.
    addChildAt(figure, std::min<int>(static_cast<int>(i), numChildren() - 1));
  }
  // The predicate also takes the figure off the panel; returning true then drops the map's
  // reference to it.
  std::erase_if(figures_, [&](const auto& entry) {
    if (std::ranges::any_of(list, [&](const BossFigure& each) { return each.uid == entry.first; })) return false;
    entry.second->removeFromParent();
    entry.second->dispose();
    return true;
  });
}

Ref<DisplayObject> RolePanel::addRole(int uid, int iconId, double x, double y) {
  // An unseen icon gets an empty entry, filled through this reference, so the next player with
  // that icon finds the loader.
  auto& loader = loaders_[iconId];
  if (!loader) loader = keep(make<LoadPlayerBigImages>(iconId));
  const auto movie = make<MovieBigImages>(loader->cbitImages(), "idle/", 0, 0, 0, Action{}, true, true, true);
  const auto figure = movie->getRender();
  figure->setScale(kFigureScale);
  addChild(figure, {x - kSlideFrom, y});
  tween(figure, 250ms, {.x = x}, {.ease = Ease::ExpoOut});
  figures_[uid] = figure;
  return figure;
}

void RolePanel::dispose() {
  RSprite::dispose();
  loaders_.clear();
  figures_.clear();
}

}  // namespace worldboss
