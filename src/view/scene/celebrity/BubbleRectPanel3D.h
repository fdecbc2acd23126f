// A bobbing speech bubble with a short text, over an area of the celebrity map.
#pragma once

#include "gpu/base/CSprite3D.h"

class CText3D;

class BubbleRectPanel3D : public CSprite3D {
 public:
  // How far the bubble bobs up above its place.
  static constexpr double kRise = 10;

  explicit BubbleRectPanel3D(const std::string& text, int type = 1);
  void dispose() override;

  void update(const std::string& text);

 private:
  Ref<CSprite3D> inner_;
  Ref<CText3D> text_;
  UniqueHandle bob_;
};
