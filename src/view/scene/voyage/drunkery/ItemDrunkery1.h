// A goods card of the tavern's own city. A tap shares its price; while the share's wait runs, a cover with the
// countdown lies over it and it takes no tap.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/voyage/dataModel/DrunkeryCityGoodData.h"

class Bitmap;
class PCountdown;

class ItemDrunkery1 : public RSprite {
 public:
  static constexpr Size kSize{140, 155};

  ItemDrunkery1();

  const Ref<DrunkeryCityGoodData>& data() const { return data_; }
  void setData(Ref<DrunkeryCityGoodData> record);
  void setMaskVisibleByTime(int seconds);
  bool covered() const;

 private:
  void tapped();

  Ref<DrunkeryCityGoodData> data_;
  Ref<Bitmap> pressed_;
  Ref<RSprite> content_;
  Ref<RSprite> cover_;
  Ref<TextField> coverText_;
  Ref<PCountdown> countdown_;
};
