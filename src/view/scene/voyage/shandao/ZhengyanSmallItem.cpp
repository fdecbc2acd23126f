/*
 * Lays down the background and then the glyph named by the cell's number, which is shrunk before
 * it is centred so that its final size is what gets centred.
 */
#include "view/scene/voyage/shandao/ZhengyanSmallItem.h"

#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "view/scene/voyage/shandao/ShanDaoUI.h"

namespace {

constexpr double kGlyphScale = 0.7;

}  // namespace

ZhengyanSmallItem::ZhengyanSmallItem(int cell) {
  const auto& sheet = ShanDaoUI::getInstance().bigImages();
  const auto background = addPicture({}, sheet, "小BG");
  const auto glyph = addPicture({}, sheet, concat(cell));
  glyph->setScale(kGlyphScale);
  glyph->centerOn(background->bounds().center());
}
