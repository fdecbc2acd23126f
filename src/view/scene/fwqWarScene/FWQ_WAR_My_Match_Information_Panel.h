// The strip of the player's path: cards of 115 by 399, eight in view, dragged sideways when there are more.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class FWQ_WAR_My_Match_Information_Item;
template <class Box>
class PMoveBoxPanel;

class FWQ_WAR_My_Match_Information_Panel : public RSprite {
 public:
  FWQ_WAR_My_Match_Information_Panel() : RSprite(true) {}

  void initPanel(Ref<CBigImages> sheet);
  void update(std::vector<Value> cards);
  void dispose() override;
  // The width that the strip takes on the screen, for centring it.
  static double shownWidth();

  const Ref<PMoveBoxPanel<FWQ_WAR_My_Match_Information_Item>>& strip() const { return strip_; }

 private:
  Ref<CBigImages> sheet_;
  Ref<PMoveBoxPanel<FWQ_WAR_My_Match_Information_Item>> strip_;
};
