/*
 * Measures a text by its style's cells instead of its pictures, so layout need not wait for them.
 */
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

void CBmpNumLoad::fitTo(double room) {
  const double drawn = width();
  if (room <= 0 || drawn <= room) return;
  const double scale = room / drawn;
  // Half the height lost goes above: 100 wide and 30 high in a room of 50 moves down by 7.5.
  setY(y() + height() * (1 - scale) / 2);
  setScale(scale);
}
