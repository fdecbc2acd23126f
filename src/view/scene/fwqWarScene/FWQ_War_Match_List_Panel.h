// The round list's strip: cards 380 px apart in a sideways drag scroller, those far outside the window off the display.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class FWQ_War_Match_List_Item;
class PScroll;
class PScrollContainer;

class FWQ_War_Match_List_Panel : public RSprite {
 public:
  FWQ_War_Match_List_Panel() : RSprite(true) {}
  static constexpr double kStep = 380;

  // Where the strip turns to: the first round in state 2 before the first in state 1, else that one, else the start.
  // In steps of a card, from the first card's left edge.
  static double focusPoint(const Value& rows);

  void initPanel(Ref<CBigImages> sheet);
  void updateArr(const Value& rows);
  void dispose() override;

  const std::vector<Ref<FWQ_War_Match_List_Item>>& pool() const { return pool_; }

 private:
  Ref<CBigImages> sheet_;
  Ref<PScroll> scroll_;
  Ref<PScrollContainer> content_;
  std::vector<Ref<FWQ_War_Match_List_Item>> pool_;
};
