// One row of the restore dialog: an infused piece, its suit's mark and the button that picks it.
#pragma once

#include "model/item/InfoForgeMatter.h"
#include "ui/base/RSprite.h"

class Bitmap;
class PBmpButton;
class BitmapData;
class CBigImages;

class ItemRestore : public RSprite {
 public:
  ItemRestore(Ref<BitmapData> background, Ref<BitmapData> highlight, Ref<CBigImages> sheet,
              Ref<InfoForgeMatter> record);

  const Ref<InfoForgeMatter>& data() const { return record_; }
  bool item_selected() const { return selected_; }
  void set_item_selected(bool selected);

 private:
  Ref<InfoForgeMatter> record_;
  Ref<Bitmap> highlight_;
  Ref<PBmpButton> choose_;
  bool selected_ = false;
};
