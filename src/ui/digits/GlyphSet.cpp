/*
 * Cuts a strip of drawn symbols into pictures and splits texts into those symbols. The constructor
 * fixes each symbol's place in the strip with blank pixels, and fill copies the art in later. Both
 * spell and cells read UTF-8 by whole characters and take a unit word as one symbol if the set has
 * it.
 */
#include "ui/digits/GlyphSet.h"

#include <algorithm>

#include "core/rtools/Format.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"

namespace {

// Needs a text that is not empty. Continuation bytes belong to the character before them, so "重"
// counts as 3 bytes.
size_t firstCharacterSize(std::string_view text) {
  size_t size = 1;
  while (size < text.size() && (text[size] & 0xC0) == 0x80) ++size;
  return size;
}

// The length of the unit word that the text starts with, or 0.
size_t unitWordSize(std::string_view text) {
  for (const std::string& word : RTools::unitWords()) {
    if (!word.empty() && text.starts_with(word)) return word.size();
  }
  return 0;
}

// The words of ten thousand and a hundred million take two cells, as their full-width characters do; the letters of
// the thousand words one each, as the digits before them.
int unitCells(std::string_view word) {
  return RTools::thousandWords().empty() ? 2 : static_cast<int>(utf16Length(word));
}

}  // namespace

GlyphSet::GlyphSet(std::string_view characters, int cellWidth, int height) {
  for (int cellX = 0; !characters.empty();) {
    const size_t wordSize = unitWordSize(characters);
    const std::string symbol(characters.substr(0, wordSize > 0 ? wordSize : firstCharacterSize(characters)));
    const int span = wordSize > 0 ? unitCells(symbol) * cellWidth : cellWidth;
    const bool isDot = symbol == ".";
    // The point keeps only the middle half of its cell. After ten digits of 34 its cell starts at
    // 340, and the picture is taken from 348, 17 wide; the next symbol still starts a full cell
    // on, at 374.
    glyphs_.push_back(
        {symbol, isDot ? cellX + cellWidth / 4 : cellX, make<BitmapData>(isDot ? span / 2 : span, height)});
    characters.remove_prefix(symbol.size());
    cellX += span;
  }
}

void GlyphSet::fill(const BitmapData& strip) {
  for (const Glyph& glyph : glyphs_) {
    // Each picture's own size, moved to its place in the strip, is the part to copy.
    glyph.pixels->copyPixels(strip, glyph.pixels->rect().translated({glyph.x, 0}), {});
  }
}

int GlyphSet::cells(std::string_view text) const {
  int cells = 0;
  while (!text.empty()) {
    const size_t wordSize = unitWordSize(text);
    // A unit word that the set lacks is counted character by character. With the two-cell words,
    // two digits and a drawn unit take 2 + 2 = 4 cells.
    const bool drawn = wordSize > 0 && std::any_of(glyphs_.begin(), glyphs_.end(), [&](const Glyph& glyph) {
                         return glyph.symbol == text.substr(0, wordSize);
                       });
    const size_t taken = drawn ? wordSize : firstCharacterSize(text);
    cells += drawn ? unitCells(text.substr(0, taken)) : utf16Length(text.substr(0, taken));
    text.remove_prefix(taken);
  }
  return cells;
}

// The pointers lead into this set, so they are good only while it lives.
std::vector<const GlyphSet::Glyph*> GlyphSet::spell(std::string_view text) const {
  std::vector<const Glyph*> spelling;
  while (!text.empty()) {
    const Glyph* longest = nullptr;
    for (const Glyph& glyph : glyphs_) {
      // The longest match wins, so a symbol that begins another does not cut it short.
      if (text.starts_with(glyph.symbol) && (!longest || glyph.symbol.size() > longest->symbol.size()))
        longest = &glyph;
    }
    if (longest) spelling.push_back(longest);
    // An unknown character is skipped whole, so the next search never starts inside one.
    text.remove_prefix(longest ? longest->symbol.size() : firstCharacterSize(text));
  }
  return spelling;
}
