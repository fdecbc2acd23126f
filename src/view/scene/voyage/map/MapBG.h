// The chart of the sea: the eight cities joined by nine routes, dragged by the player and eased to the city chosen.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class MapItem;
class MapLine;
class SEaseDrag;

class MapBG : public RSprite {
 public:
  static constexpr Size kChart{1500, 768};
  static constexpr double kBottomStrip = 70;

  MapBG();

  // Selects that city, highlights its routes and eases the chart to it; an unknown city selects nothing.
  void select(int id);
  void dispose() override;

  // The routes that touch a city, in route order.
  static std::vector<int> routesOf(int cityId);
  // Where the chart stands, in bounds, to put a city's point in the middle of the stage; none for an unknown city.
  static std::optional<Point> targetFor(int cityId, Size window);
  static Rect dragBounds(Size window);

  const std::vector<Ref<MapItem>>& items() const { return items_; }
  const std::vector<Ref<MapLine>>& lines() const { return lines_; }

 private:
  std::vector<Ref<MapLine>> lines_;
  std::vector<Ref<MapItem>> items_;
  Ref<SEaseDrag> drag_;
};
