// The six panels of the furnace's three modes, a circle and a column of each, shown for one furnace.
#pragma once

#include "platform/base/Ref.h"

class CTextureAtlas;
class Sprite;
struct HuoluData;

class IPanel {
 public:
  virtual ~IPanel() = default;
  virtual void show(Sprite& holder, const Ref<CTextureAtlas>& atlas, const Ref<HuoluData>& furnace) = 0;
  virtual void hide() = 0;
};
