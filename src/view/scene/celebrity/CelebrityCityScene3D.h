// The GPU half of a celebrity's city: the backdrop, the celebrity's bust before the foreground, the name plate and the
// speech bubble with the celebrity's talk.
#pragma once

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"

class CImage3D;
class CText3D;
class CTextureAtlas;

class CelebrityCityScene3D : public CSprite3D, public IGpuStageBox {
 public:
  void SSStart();
  void dispose() override;

  // The celebrity says this.
  void say(const std::string& text);

  Ref<CText3D> npc_txt;
  Ref<CSprite3D> img;

 private:
  void build();

  Ref<CTextureAtlas> atlas_;
  Ref<CImage3D> backdrop_;
  Ref<CImage3D> foreground_;
  Ref<CSprite3D> bustLayer_;
};
