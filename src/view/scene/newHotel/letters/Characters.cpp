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

void Characters::dispose() {
  sheet_ = nullptr;
  Object::dispose();
}

}  // namespace newHotel
