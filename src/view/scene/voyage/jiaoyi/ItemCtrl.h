// A row of the price-control dialog: the goods and its price, with the lower and raise buttons that its grade allows.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/voyage/jiaoyi/CityGoodData.h"

class PBmpButton;

class ItemCtrl : public RSprite {
 public:
  ItemCtrl();

  const Ref<CityGoodData>& data() const { return data_; }
  void setData(Ref<CityGoodData> record);
  const Ref<PBmpButton>& lowerButton() const { return down_; }
  const Ref<PBmpButton>& raiseButton() const { return up_; }

 private:
  Ref<CityGoodData> data_;
  Ref<RSprite> content_;
  Ref<PBmpButton> down_;
  Ref<PBmpButton> up_;
};
