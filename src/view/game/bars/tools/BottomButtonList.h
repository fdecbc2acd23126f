// A row of feature buttons for scenes that do not show the tool bar. Its origin is its bottom-right corner.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class PBmpButton;

class BottomButtonList : public RSprite {
 public:
  // `isOpen` allows buttons with a 1, in this order: bag, celebrities, skills, forge, disciples, gems, alliance, pet,
  // meridians, recruiting, clinic. A button shows once its feature is open too. With `showEff` they all sparkle.
  explicit BottomButtonList(const std::vector<int>& isOpen = {1, 1, 1, 1, 1, 1}, bool showEff = false);
  // Over a view that scrolls beneath the row, the round buttons leave the clear corners of their boxes to it.
  void setTapsOnArtOnly(bool onArtOnly);

 private:
  struct Entry {
    Ref<PBmpButton> button;
    int featureId;
  };

  void layOut();

  std::vector<Entry> entries_;
  Ref<RSprite> effects_;  // Empty without `showEff`.
};
