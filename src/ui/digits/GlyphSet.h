// The glyphs of a strip of drawn digits: one row of equally wide cells, in the order of a character set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Ref.h"

class BitmapData;

class GlyphSet : public RefCounted {
 public:
  struct Glyph {
    std::string symbol;  // One character, or a unit word.
    int x;               // In the strip.
    Ref<BitmapData> pixels;
  };

  // The glyphs have their size at once, and are blank until `fill`. A dot takes half a cell, a unit word two cells,
  // or where numbers count in thousands a cell for each of its letters.
  GlyphSet(std::string_view characters, int cellWidth, int height);

  // In place: whatever shows the glyphs changes with them.
  void fill(const BitmapData& strip);

  // The glyphs of a text, without the characters that the set lacks.
  std::vector<const Glyph*> spell(std::string_view text) const;
  // The cells that a text takes: those of each unit word of the set, as it is drawn, and one for every other character
  // (16-bit unit), drawn or not.
  int cells(std::string_view text) const;

 private:
  std::vector<Glyph> glyphs_;
};
