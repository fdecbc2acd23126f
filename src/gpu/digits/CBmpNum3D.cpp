/*
 * Cuts a strip into regions named by their characters and spells the text with one image for each
 * glyph found. The text may come before the strip: update then only stores it, and setStrip draws
 * it once the regions exist. A redraw discards all the images and builds them anew.
 */
#include "gpu/digits/CBmpNum3D.h"

#include "core/rtools/Format.h"

CBmpNum3D::CBmpNum3D(const Ref<Texture>& strip, std::string text, int glyphWidth, std::string characters)
    : text_(std::move(text)), glyphWidth_(glyphWidth), characters_(std::move(characters)) {
  if (strip) setStrip(strip);
}

void CBmpNum3D::update(const std::string& text) {
  text_ = text;
  if (isOK()) draw();
}

Ref<Image> CBmpNum3D::getAddSign() const {
  const Ref<Texture> plus = isOK() ? glyphs_->texture("+") : nullptr;
  return plus ? make<Image>(plus) : nullptr;
}

void CBmpNum3D::setStrip(const Ref<Texture>& strip) {
  glyphs_ = make<TextureAtlas>(strip);
  // The full-width words of ten thousand and a hundred million take two cells; the thousand words' letters one.
  const bool wide = RTools::thousandWords().empty();
  const std::string tenThousand = RTools::wanWord();
  const std::string hundredMillion = RTools::yiWord();
  int x = 0;
  for (const std::string& character : split(characters_, "")) {
    const bool unit = wide && (character == tenThousand || character == hundredMillion);
    const int width = unit ? 2 * glyphWidth_ : glyphWidth_;
    // The regions lie end to end, so the character order must match the strip. With glyphs 20
    // wide, a two-cell word at x 40 covers 40 to 80, and the next region starts at 80.
    glyphs_->addRegion(character, {{x, 0, width, strip->height()}});
    x += width;
  }
  draw();
}

void CBmpNum3D::draw() {
  discardChildren();
  int cell = 0;
  int shift = 0;  // A dot is narrow, so all that follows it moves up.
  for (const std::string& character : split(text_, "")) {
    if (const auto glyph = glyphs_->texture(character)) {
      const bool isDot = character == ".";
      // The division drops its remainder first, so widths of 20 and 22 both shift by 10. The dot
      // keeps its unshifted cell: at width 20, "1.5" has its glyphs at 0, 20 and 30.
      if (isDot) shift += glyphWidth_ / 4 * 2;
      addAt<Image>({isDot ? cell : cell - shift, 0}, glyph);
    }
    cell += glyphWidth_;
  }
}
