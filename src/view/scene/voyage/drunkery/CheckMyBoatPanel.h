// The cargo view that the tavern lays over its left side: the goods in the hold, four a page, with their costs.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class DrunkeryPageItem;
template <class Cell>
class RPageMovePanel;

class CheckMyBoatPanel : public RSprite {
 public:
  // Adds itself to the holder at once; nothing without a holder.
  CheckMyBoatPanel(Sprite* holder, std::vector<Value> rows, double x = 0, double y = 0, Action onClose = {});

  const Ref<RPageMovePanel<DrunkeryPageItem>>& grid() const { return grid_; }

 private:
  void close();

  Action onClose_;
  Ref<RPageMovePanel<DrunkeryPageItem>> grid_;
};
