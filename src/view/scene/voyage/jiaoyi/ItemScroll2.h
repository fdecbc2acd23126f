// A row of the hold: the goods with its count and purchase cost, and by its `can_sell` the sell button, the bargain
// sale or the note that this city does not buy it, or buys it only at a bargain.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/voyage/dataModel/MyGoodData.h"

class PBmpButton;

class ItemScroll2 : public RSprite {
 public:
  ItemScroll2();

  const Ref<MyGoodData>& data() const { return data_; }
  void setData(Ref<MyGoodData> record);
  const Ref<PBmpButton>& sellButton() const { return sell_; }

 private:
  Ref<MyGoodData> data_;
  Ref<RSprite> content_;
  Ref<PBmpButton> sell_;
  Ref<PBmpButton> handle_;
  Ref<TextField> note_;
};
