// The list page of the roaming-boss window. It asks the server once; a card's ITEM_SELECTED bubbles out of it.
#pragma once

#include "model/story/RoamingBoss.h"
#include "ui/base/RSprite.h"

class ItemWulinBoss;
class SCheckBox;
template <class Cell>
class RPageMovePanel;

class WulinBossListUI : public RSprite {
 public:
  WulinBossListUI(Ref<CBigImages> sheet, bool bountyFirst);

  // Hints that the cards can be swiped, once they are there and the window has opened.
  void slip();

 private:
  void fill(bool bountyFirst);
  void showStoryNeeded();

  Ref<CBigImages> sheet_;
  Ref<RPageMovePanel<ItemWulinBoss>> list_;
  Ref<SCheckBox> bounty_;
  std::vector<Ref<RoamingBoss>> bosses_;
};
