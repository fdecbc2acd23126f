// One cell of the forging tab's picker. It shows as selected while its piece is the forge's current one.
#pragma once

#include "model/item/InfoForgeMatter.h"
#include "ui/base/RUIComponent.h"

class ForgingEquipBox : public RUIComponent {
 public:
  // The piece may be empty. A special cell has a head and a lock over its icon.
  explicit ForgingEquipBox(Ref<InfoForgeMatter> item, bool special = false);

  void choose();

 private:
  void showChosen(bool chosen);
  void redraw();

  const Ref<InfoForgeMatter> item_;
  Ref<Bitmap> frame_;
  Ref<RSprite> content_;
};
