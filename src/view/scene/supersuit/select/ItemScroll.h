// One furnace of the ring: its picture, a glow while pressed, and the button of its suit's tip. A tap on the front
// furnace opens it; on another, turns it to the front.
#pragma once

#include "gpu/list/carousel/SBasicImageBox3D.h"

class CButton3DEasy;
class CImageTextture3D;

class ItemScroll : public SBasicImageBox3D {
 public:
  void setData(AnyRecord record) override;

 protected:
  void onDown() override;
  void onUp() override;
  void onClick() override;
  void onSelectedChanged() override;

 private:
  Ref<CImageTextture3D> hover_;
  Ref<CButton3DEasy> view_;
};
