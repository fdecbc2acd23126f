// The ornaments that the player has won for the buildings.
#pragma once

#include "gpu/base/CSprite3D.h"

class CTextureAtlas;

class MainCityBuildSkinLayer : public CSprite3D {
 public:
  explicit MainCityBuildSkinLayer(const CTextureAtlas& citySheet);
};
