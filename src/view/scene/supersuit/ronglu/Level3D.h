// A furnace level in the atlas's digits, followed by its glyph.
#pragma once

#include <vector>

#include "gpu/base/CSprite3D.h"

class CImageTextture3D;
class CTextureAtlas;

class Level3D : public CSprite3D {
 public:
  static constexpr int kDigitWidth = 60;
  static constexpr int kGlyphWidth = 114;

  explicit Level3D(Ref<CTextureAtlas> atlas);

  // One to three digits.
  void update(unsigned level);
  // Of the number with its glyph.
  int fontW() const { return fontW_; }
  int fontH() const { return 100; }

 private:
  Ref<CTextureAtlas> atlas_;
  std::vector<Ref<CImageTextture3D>> digits_;
  Ref<CImageTextture3D> glyph_;
  int fontW_ = 0;
};
