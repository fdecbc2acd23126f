// The home city on the GPU layer: the ground, the fog over it, and the camera that the player drags.
#pragma once

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"

class CTextureAtlas;
class SEaseDrag;

class MainCityScene3D : public CSprite3D, public IGpuStageBox {
 public:
  void SSStart();
  void dispose() override;

  // Both make it the building on which the city next opens. The first enters it, the second glides to it.
  void go(int type);
  void showBuild(int type);

  // Holds the fog, the name labels and the skins.
  const CTextureAtlas& bigTexture() const { return *sheet_; }

  // The last press on the ground: on the screen in design pixels, and in the city.
  Point mouseDownXY;
  Point mouseXYInMe;

 private:
  void build();
  void bringGuidedIntoView();

  Ref<CTextureAtlas> sheet_;
  Ref<SEaseDrag> drag_;
  int guidedPoint_ = 0;
};
