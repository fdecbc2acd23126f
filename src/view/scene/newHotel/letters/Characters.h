// The glyphs of the inn's handwritten letters: a sheet of 40-pixel cells, 60 to a row, and the list that tells which
// cell holds which character, counted in 16-bit units.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class BitmapData;
class CImageCache;

namespace newHotel {

class Characters : public Object {
 public:
  static constexpr int kCell = 40;
  static constexpr int kPerRow = 60;

  explicit Characters(const std::string& sheetPath);

  // The cell of a character's first place in the list; that of the first "b" when it is missing.
  static std::optional<int> glyphIndex(std::string_view list, std::string_view character);
  static Point cellOf(int index) { return {double(kCell * (index % kPerRow)), double(kCell * (index / kPerRow))}; }

  void copyChar(std::string_view character, BitmapData& target, Point at) const;

  // The columns of a character's cell that hold ink: where they start and how many. None for a blank cell, or
  // before the sheet is in.
  struct Ink {
    int left = 0;
    int width = 0;
  };
  Ink inkOf(std::string_view character) const;
  // Copies only those columns, to the point.
  void copyInk(std::string_view character, BitmapData& target, Point at) const;
  void dispose() override;

 private:
  Ref<CImageCache> sheet_;
  std::string list_;
};

}  // namespace newHotel
