// The market's left list: the goods of the city, each with its buy button.
#pragma once

#include "view/scene/voyage/jiaoyi/CityGoodData.h"
#include "view/scene/voyage/jiaoyi/GoodsScroll.h"
#include "view/scene/voyage/jiaoyi/ItemScroll1.h"

class LfScroll : public GoodsScroll<ItemScroll1, CityGoodData> {
 public:
  LfScroll();
};
