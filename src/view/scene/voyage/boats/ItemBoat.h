// A ship card: the picture of a ship level with its name, cargo capacity and supply cost. Kind 0 is the present ship,
// 1 the next one and 2 the top level, whose lines stand beside the picture.
#pragma once

#include "ui/base/RSprite.h"

class ComItemModian;
class PSwfBitmap;
struct VoyageBoatLevelTb;

class ItemBoat : public RSprite {
 public:
  static constexpr int kPresent = 0, kNext = 1, kTop = 2;
  static constexpr double kShrinkAbove = 250;

  explicit ItemBoat(int kind = kPresent);

  const Ref<VoyageBoatLevelTb>& data() const { return data_; }
  // Without a record the values empty and the picture stays.
  void setData(Ref<VoyageBoatLevelTb> record);
  const Ref<ComItemModian>& nameLine() const { return name_; }

 private:
  void placePicture();

  int kind_;
  Ref<VoyageBoatLevelTb> data_;
  Ref<Bitmap> background_;
  Ref<PSwfBitmap> picture_;
  Ref<ComItemModian> name_, volume_, supply_;
};
