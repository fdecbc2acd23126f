// The market's right list: the goods in the hold, with the load against the ship's capacity beside its title.
#pragma once

#include "view/scene/voyage/dataModel/MyGoodData.h"
#include "view/scene/voyage/jiaoyi/GoodsScroll.h"
#include "view/scene/voyage/jiaoyi/ItemScroll2.h"

class RtScroll : public GoodsScroll<ItemScroll2, MyGoodData> {
 public:
  RtScroll();
};
