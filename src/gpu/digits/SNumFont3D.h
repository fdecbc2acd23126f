// A text spelled with the regions of an atlas that are named by single characters. Others leave a gap.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/texture/TextureAtlas.h"

class SNumFont3D : public Sprite {
 public:
  explicit SNumFont3D(Ref<TextureAtlas> atlas, const std::string& text = {});
  void dispose() override;

  void update(const std::string& text);

 private:
  Ref<TextureAtlas> atlas_;
};
