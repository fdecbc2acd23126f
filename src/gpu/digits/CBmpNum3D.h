// A number spelled from a strip of equally wide glyphs. A character that the strip lacks leaves a gap.
#pragma once

#include "gpu/base/CSprite3D.h"
#include "platform/texture/TextureAtlas.h"

class CBmpNum3D : public CSprite3D {
 public:
  // `characters` are those of the strip, in order. Without a strip the text is only remembered.
  CBmpNum3D(const Ref<Texture>& strip, std::string text, int glyphWidth, std::string characters);

  virtual void update(const std::string& text);
  const std::string& txt() const { return text_; }
  // Whether the glyphs are drawn. To the layers round it, a number is always ready.
  bool isOK() const { return static_cast<bool>(glyphs_); }
  // A new image of the plus; empty when there is none.
  Ref<Image> getAddSign() const;

  std::string imageName() const override { return isOK() ? "text:" + text_ : std::string(); }

 protected:
  void setStrip(const Ref<Texture>& strip);

 private:
  void draw();

  std::string text_;
  int glyphWidth_;
  std::string characters_;
  Ref<TextureAtlas> glyphs_;
};
