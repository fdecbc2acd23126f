/*
 * Cuts a glyph set from the caller's strip once, at construction, and hands it to the base; later
 * updates change only the text that it spells.
 */
#include "ui/digits/RBmpNum.h"

#include "platform/data/Numbers.h"
#include "platform/display/BitmapData.h"
#include "ui/digits/GlyphSet.h"

namespace {

Ref<GlyphSet> cutGlyphs(const BitmapData& strip, std::string_view characters, int glyphWidth) {
  auto glyphs = make<GlyphSet>(characters, glyphWidth, strip.height());
  glyphs->fill(strip);
  return glyphs;
}

}  // namespace

// `strip` must not be null: it is dereferenced before the base is built.
RBmpNum::RBmpNum(Arg<BitmapData> strip, std::string_view characters, double number, int glyphWidth, bool isPercentage,
                 bool isSign)
    : CBmpNum(cutGlyphs(*strip, characters, glyphWidth), formatNumber(number)),
      number_(number),
      isPercentage_(isPercentage),
      isSign_(isSign) {}

// Keeps the number beside its text, so that `num` never has to parse what is shown.
void RBmpNum::updateNum(double number) {
  number_ = number;
  update(numberText(number, isPercentage_, isSign_));
}

int RBmpNum::num() const { return toInt(number_); }
