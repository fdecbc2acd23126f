// The level-up banner: it shrinks in, stands for a moment, rises away and frees itself.
#pragma once

#include <optional>
#include <vector>

#include "core/scene/ITips.h"
#include "ui/base/RSprite.h"

class RUpgradeMC : public RSprite, public ITips {
 public:
  static constexpr int kPlayerLevel = 1;  // Any other kind is the inn's level.

  static void showRUpgradeMC(int kind, int level);

  RUpgradeMC(int kind, int level);

 private:
  // Where it stands clear of what shows: where it is, or another place; none where there is no such place.
  std::optional<double> placeAmong(const std::vector<Rect>& around) const;
  void keepClear();

  Ref<RSprite> banner_;
  std::vector<Rect> seen_;  // What showed about it when it last looked.
  bool gone_ = false;
  UniqueHandle leaving_;
};
