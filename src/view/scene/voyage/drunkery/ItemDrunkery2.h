// A card of the tavern's price news: the city it came from, the goods and the shared price by its grade, the mark of
// a neighbouring city, and how long ago it was shared.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/voyage/drunkery/DrunkeryAbroadGoodsData.h"

class DrunkeryTimeCountUp;

class ItemDrunkery2 : public RSprite {
 public:
  ItemDrunkery2();

  const Ref<DrunkeryAbroadGoodsData>& data() const { return data_; }
  void setData(Ref<DrunkeryAbroadGoodsData> record);
  const Ref<DrunkeryTimeCountUp>& age() const { return age_; }

 private:
  Ref<DrunkeryAbroadGoodsData> data_;
  Ref<RSprite> content_;
  Ref<DrunkeryTimeCountUp> age_;
};
