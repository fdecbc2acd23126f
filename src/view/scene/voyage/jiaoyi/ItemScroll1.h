// A row of the city market: the goods with its stock, price and trend, unit volume, and the buy button.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/voyage/jiaoyi/CityGoodData.h"

class ItemScroll1 : public RSprite {
 public:
  ItemScroll1();

  const Ref<CityGoodData>& data() const { return data_; }
  void setData(Ref<CityGoodData> record);

 private:
  Ref<CityGoodData> data_;
  Ref<RSprite> content_;
};
