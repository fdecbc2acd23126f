// One treasure row: five item boxes, the exchange button on its backdrop, a large item box and the name bubble.
#pragma once

#include "ui/list/BasicPageRender.h"

class ItemTreasure : public BasicPageRender<int> {
 public:
  ItemTreasure();

 protected:
  // The row draws nothing from its record: every placeholder looks the same.
  void render() override {}
};
