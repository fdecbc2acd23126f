/*
 * Composes a text into one bitmap, character by character, and shows it once it is complete.
 */
#include "ui/digits/SNumFont.h"

#include "platform/data/Strings.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr int kCellWidth = 38;
constexpr int kCellHeight = 45;
constexpr int kAdvance = 33;  // Neighbours overlap a little.

}  // namespace

SNumFont::SNumFont(const std::string& text, Arg<CBigImages> sheet) {
  if (!sheet || text.empty()) return;
  // A full cell for each 16-bit unit: three characters get 114 pixels, though they start at 0, 33
  // and 66.
  const auto pixels = make<BitmapData>(kCellWidth * utf16Length(text), kCellHeight);
  pixels->setSource("text:" + text);
  int x = 0;
  for (const std::string& character : split(text, "")) {
    // Skipped before `x` advances, so a missing character leaves no gap.
    if (!sheet->hasImg(character)) continue;
    const auto glyph = sheet->getBitmapData(character);
    pixels->copyPixels(*glyph, glyph->rect(), {x, 0}, true);
    x += kAdvance;
  }
  setBitmapData(pixels);
}
