// One row of the ladder's hero ranking. A tap on the name opens the player's card; a swipe turns the page.
#pragma once

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

class ItemHeroRank : public BasicPageRender<Value> {
 public:
  ItemHeroRank();

 protected:
  void render() override;
};
