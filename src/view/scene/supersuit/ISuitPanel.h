// The two full panels of the furnace, of which one shows at a time: the ring and the control panel.
#pragma once

#include "gpu/base/CSprite3D.h"
#include "gpu/list/Records.h"

class ISuitPanel : public CSprite3D {
 public:
  // The ring takes the furnace list, the control panel one furnace.
  virtual void show(Sprite& holder, const AnyRecord& data) = 0;
  virtual void hide() { setVisible(false); }
};
