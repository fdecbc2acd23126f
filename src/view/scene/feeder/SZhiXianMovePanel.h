// The carousel of quest cards: three in view, dragged or stepped by its arrows, one selected. Built to follow the list
// holder, it takes the list that its flags name at every update and selects the same position again.
#pragma once

#include "ui/list/PMoveBoxPanel.h"
#include "view/scene/feeder/MoveBoxItem.h"

namespace feeder {

class SZhiXianMovePanel : public PMoveBoxPanel<MoveBoxItem> {
 public:
  SZhiXianMovePanel(bool followHolder, bool isOneKey);

  // Rebuilds the cards; an empty list (null) leaves them as they are.
  void setList(const std::optional<QuestList>& quests);
  // Input off and drawn in black and white, or back.
  void setGrey(bool grey);

  bool isLegend = false;
  bool isOneKey = false;

 private:
  void holderUpdated();
};

}  // namespace feeder
