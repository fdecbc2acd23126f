#include "ui/digits/CBmpNumLoad.h"

#include "ui/digits/CBmpNumLoadConfig.h"
#include "ui/digits/GlyphSet.h"

CBmpNumLoad::CBmpNumLoad(const std::string& text, int style)
    : CBmpNum(CBmpNumLoadConfig::glyphs(style), text), style_(style) {}

double CBmpNumLoad::width() const {
  return givenWidth_.value_or(CBmpNumLoadConfig::style(style_).glyphWidth *
                              CBmpNumLoadConfig::glyphs(style_)->cells(text()));
}

double CBmpNumLoad::height() const { return CBmpNumLoadConfig::style(style_).glyphHeight; }
