// One row of the ladder's hero ranking.
#pragma once

#include <optional>

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

class ItemHeroRank : public BasicPageRender<Value> {
 public:
  static constexpr double kSideways = 20;

  ItemHeroRank();

  // Whether a release there, after a press here, follows the name rather than turning the page.
  static bool opensCard(Point pressedAt, Point releasedAt, int uid);

 protected:
  void render() override;

 private:
  std::optional<Point> pressedAt_;
};
