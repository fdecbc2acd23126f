// The row of position heads: three in the line-up tab, and a fourth for the pets outside the line-up in the soul tab.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class LineupHeadBox;

class PetLineupHeadPanel : public RSprite {
 public:
  enum Kind { kWithOthers = 1, kLineupOnly = 2 };

  explicit PetLineupHeadPanel(int type);

  const std::vector<Ref<LineupHeadBox>>& heads() const { return heads_; }

 private:
  void selectCurrent();
  void headTapped(const LineupHeadBox& head);

  std::vector<Ref<LineupHeadBox>> heads_;
  Ref<LineupHeadBox> selected_;
};
