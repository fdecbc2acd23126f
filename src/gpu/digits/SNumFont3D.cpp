/*
 * Spells a text with one image for each code point that names a region. An image stands at its
 * index times its own glyph's width, so even spacing needs glyphs of equal width.
 */
#include "gpu/digits/SNumFont3D.h"

#include "platform/data/Strings.h"
#include "platform/texture/Image.h"

SNumFont3D::SNumFont3D(Ref<TextureAtlas> atlas, const std::string& text) : atlas_(std::move(atlas)) { update(text); }

void SNumFont3D::dispose() {
  // The update method reads the atlas, so it must not be called after this.
  atlas_.reset();
  Sprite::dispose();
}

void SNumFont3D::update(const std::string& text) {
  discardChildren();
  int index = 0;
  for (const char32_t character : toCodePoints(text)) {
    if (const auto glyph = atlas_->texture(fromCodePoint(character))) addAt<Image>({index * glyph->width(), 0}, glyph);
    ++index;
  }
}
