/*
 * Builds the chart from two tables, one of city points and one of routes, whose order gives the
 * ids. select() is the one entry for choosing a city: it updates plates and lines and moves the
 * chart through the drag helper. The positions come from static functions that work on the tables
 * and sizes alone.
 */
#include "view/scene/voyage/map/MapBG.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "model/rtools/Lookups.h"
#include "ui/scroll/SEaseDrag.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/map/MapItem.h"
#include "view/scene/voyage/map/MapLine.h"

namespace {

constexpr char kBackground[] = "assets/images/ui/voyage/bg_map";
constexpr char kCityMask[] = "203310_1";
constexpr int kGodStoneFeature = 6010;
constexpr int kMaskedCity = 2;

// By city id, from 1.
constexpr Point kCities[] = {{1256, 70},  {1197, 198}, {1388, 322}, {1244, 552},
                             {1071, 684}, {719, 476},  {474, 305},  {330, 682}};

// The ends have no direction: routesOf() matches a city at either one.
struct Route {
  Point at;
  int from, to;
};

// By route id, from 1.
constexpr Route kRoutes[] = {{{1238, 96}, 1, 2},  {{1243, 209}, 2, 3}, {{1225, 300}, 3, 4},
                             {{1120, 523}, 4, 5}, {{740, 530}, 5, 6},  {{495, 330}, 6, 7},
                             {{373, 341}, 7, 8},  {{365, 517}, 6, 8},  {{1262, 86}, 1, 3}};

constexpr int kCityCount = std::size(kCities);
constexpr int kRouteCount = std::size(kRoutes);

}  // namespace

MapBG::MapBG() : RSprite(true) {
  addImage({0, 0}, kBackground);
  // Added before the cities, so that the plates lie over the lines. Route id n is kept at lines_[n
  // - 1], which select() relies on.
  for (int id = 1; id <= kRouteCount; ++id) lines_.push_back(addAt<MapLine>(kRoutes[id - 1].at, id));
  const bool godStoneOpen = RTools::systemModeIsOpen(kGodStoneFeature);
  LoginDataManger& holder = LoginDataManger::getInstance();
  for (int id = 1; id <= kCityCount; ++id) {
    const auto item = addAt<MapItem>(kCities[id - 1], id);
    item->showGodStoneIcon(holder.getCityGemOpenType(id), godStoneOpen);
    items_.push_back(item);
  }
  GuideMaskTxtData::getInstance().regist(items_[kMaskedCity - 1]->plate(), kCityMask);
  drag_ = keep(make<SEaseDrag>(this, dragBounds(StageArea::shown())));
  // Needs the lines, the items and the drag helper, so it stays last.
  if (const auto& state = holder.data()) select(state->to_city_id);
}

// The range of the chart's own position. A window of 1136 by 640 gives x from -364 to 0 and y from
// -198 to 0; the strip's 70 lets the chart's lower edge rise clear of it.
Rect MapBG::dragBounds(Size window) {
  return {window.width - kChart.width, window.height - kBottomStrip - kChart.height, kChart.width - window.width,
          kChart.height - window.height + kBottomStrip};
}

// City 6, for example, gives routes 5, 6 and 8.
std::vector<int> MapBG::routesOf(int cityId) {
  std::vector<int> routes;
  for (int id = 1; id <= kRouteCount; ++id) {
    if (kRoutes[id - 1].from == cityId || kRoutes[id - 1].to == cityId) routes.push_back(id);
  }
  return routes;
}

// With stage and window both 1136 by 640, city 6 at 719, 476 gives -151, -156, within bounds. City
// 1 at 1256, 70 would need -688, 250 and is held at -364, 0.
std::optional<Point> MapBG::targetFor(int cityId, Size window) {
  if (cityId < 1 || cityId > kCityCount) return std::nullopt;
  const Rect bounds = dragBounds(window);
  const Point city = kCities[cityId - 1];
  return Point{std::clamp(GameManager::stageWidth * 0.5 - city.x, bounds.x, bounds.x + bounds.width),
               std::clamp(GameManager::stageHeight * 0.5 - city.y, bounds.y, bounds.y + bounds.height)};
}

void MapBG::select(int id) {
  // Clears every line first, so that the former city's routes do not stay lit. An unknown id also
  // unselects all cities, then returns before the chart moves.
  for (const auto& line : lines_) line->select(false);
  for (const auto& item : items_) item->setSelect(item->id == id);
  const auto target = targetFor(id, StageArea::shown());
  if (!target) return;
  drag_->locationTo(target->x, target->y);
  for (const int route : routesOf(id)) lines_[route - 1]->select(true);
}

void MapBG::dispose() {
  GuideMaskTxtData::getInstance().clearKey(kCityMask);
  RSprite::dispose();
  lines_.clear();
  items_.clear();
  drag_ = nullptr;
}
