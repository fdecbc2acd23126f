// The label over a ship on the GPU layer: the owner's name and level on a dark rounded plate, drawn once.
#pragma once

#include <string>

#include "gpu/base/CSprite3D.h"

class CTexttureBitmapData;

class ShipName3D : public CSprite3D {
 public:
  ShipName3D(const std::string& name, int level);
  void dispose() override;

  // The label's html for a name that the player chose: it is escaped.
  static std::string html(const std::string& name, int level);

 private:
  Ref<CTexttureBitmapData> plate_;
};
