// An offered hero's bust, with the name on a plate beneath it.
#pragma once

#include "ui/base/RSprite.h"

struct NPCTb;

class QixiaImageItem : public RSprite {
 public:
  static constexpr double kSlot = 340;  // The bust is centred in a slot this wide, and by default this high.

  // `sheet` is the exchange scene's.
  explicit QixiaImageItem(const Ref<CBigImages>& sheet, double headHeight = kSlot, double nameOffsetY = 0);

  void show(const NPCTb& hero);

 private:
  Ref<PSwfBitmap> bust_;
  Ref<DisplayObject> plate_;
  Ref<TextField> name_;
};
