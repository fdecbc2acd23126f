// One of the three panels of the formation scene. It is made when first needed, and only hidden after that.
#pragma once

#include "gpu/base/CSprite3D.h"
#include "view/scene/formation/model/OpenFormation.h"

class IFormationPanel : public CSprite3D {
 public:
  // `data` is the card that was chosen; the list itself gets none.
  virtual void show(const Ref<OpenFormation>& data) = 0;
  void hide() { setVisible(false); }
};
