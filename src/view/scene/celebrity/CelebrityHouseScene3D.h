// The GPU half of the celebrity house: the background and the area map, whose pictures come from the map atlas.
#pragma once

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"

class CImage3D;
class CTextureAtlas;
class Celebrity_Map;

class CelebrityHouseScene3D : public CSprite3D, public IGpuStageBox {
 public:
  void SSStart();
  void dispose() override;

  static inline Ref<CTextureAtlas> bigTexture;  // The map atlas, while the house is shown.
  Ref<Celebrity_Map> celebrity_Map;

 private:
  Ref<CImage3D> background_;
};
