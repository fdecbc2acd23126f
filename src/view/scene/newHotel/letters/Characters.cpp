/*
 * Finds a character's cell through a text list and copies its pixels from the glyph sheet into a
 * caller's bitmap, either the whole cell or just its inked columns. Without the list, the sheet's
 * pixels or a matching cell, nothing is drawn and no error is raised.
 */
#include "view/scene/newHotel/letters/Characters.h"

#include "core/rtools/AssetFiles.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "ui/loaders/CImageCache.h"

namespace newHotel {

namespace {

constexpr char kList[] = "assets/data/ziku.txt";

}  // namespace

Characters::Characters(const std::string& sheetPath) {
  sheet_ = make<CImageCache>(sheetPath);
  list_ = RTools::getTxt(kList).value_or("");
}

// find gives a byte offset, but cells are counted in 16-bit units, so the text before the match is
// measured again. In "a中b", "b" is at byte 4 and gets index 2. An empty character would match at
// 0, hence its own test.
std::optional<int> Characters::glyphIndex(std::string_view list, std::string_view character) {
  auto at = list.find(character);
  if (character.empty() || at == std::string_view::npos) at = list.find('b');
  if (at == std::string_view::npos) return std::nullopt;
  return utf16Length(list.substr(0, at));
}

void Characters::copyChar(std::string_view character, BitmapData& target, Point at) const {
  const auto index = glyphIndex(list_, character);
  const auto& pixels = sheet_ ? sheet_->bitmapData() : nullptr;
  if (!index || !pixels) return;
  const Point cell = cellOf(*index);
  target.copyPixels(*pixels, {cell.x, cell.y, double(kCell), double(kCell)}, at);
}

Characters::Ink Characters::inkOf(std::string_view character) const {
  const auto index = glyphIndex(list_, character);
  const auto& pixels = sheet_ ? sheet_->bitmapData() : nullptr;
  if (!index || !pixels) return {};
  const Point cell = cellOf(*index);
  const auto inked = [&](int x) {
    for (int y = 0; y < kCell; ++y) {
      // The top byte is alpha, so any pixel not fully transparent counts as ink.
      if (pixels->pixel(int(cell.x) + x, int(cell.y) + y) >> 24) return true;
    }
    return false;
  };
  // The range is half-open: ink in columns 5 to 29 gives left 5, right 30, width 25. A blank cell
  // runs left up to 40, giving width 0.
  int left = 0, right = kCell;
  while (left < right && !inked(left)) ++left;
  while (right > left && !inked(right - 1)) --right;
  return {left, right - left};
}

void Characters::copyInk(std::string_view character, BitmapData& target, Point at) const {
  const auto index = glyphIndex(list_, character);
  const auto& pixels = sheet_ ? sheet_->bitmapData() : nullptr;
  const Ink ink = inkOf(character);
  if (!index || !pixels || ink.width == 0) return;
  const Point cell = cellOf(*index);
  target.copyPixels(*pixels, {cell.x + ink.left, cell.y, double(ink.width), double(kCell)}, at);
}

void Characters::dispose() {
  sheet_ = nullptr;
  Object::dispose();
}

}  // namespace newHotel
