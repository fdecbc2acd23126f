// A privilege's card: its name and icon, in colour with the days left, or grey while it is not owned.
#pragma once

#include "ui/base/RSprite.h"

class PBmpButton;
struct TequanTb;

class PrivilegeBox : public RSprite {
 public:
  enum Kind { kStore = 1, kDialog };
  static constexpr Size kSize{180, 224};

  PrivilegeBox(Ref<TequanTb> record, Kind kind);

  // Keeps the days in the record, and redraws once the card's pictures have come.
  void update(int days);

 private:
  void loaded();
  void draw();

  const Ref<TequanTb> record_;
  const Kind kind_;
  Ref<RSprite> pictures_;
  Ref<TextField> days_;
  Ref<PBmpButton> activate_;
  Ref<Bitmap> notActivated_;
  int loads_ = 0;
};
