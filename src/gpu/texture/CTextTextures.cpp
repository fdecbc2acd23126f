/*
 * Draws each line that is not empty to a picture, then stacks the pictures in one sheet and makes
 * a texture region for each. It takes two passes because the sheet's size, the greatest width by
 * the sum of the heights, is known only when all lines are drawn.
 */
#include "gpu/texture/CTextTextures.h"

#include <algorithm>

#include "core/rtools/Colors.h"
#include "gpu/texture/CTexttureText.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "ui/base/RFilter.h"
#include "ui/text/RTextField.h"

namespace {

// The value of the line's first colour attribute, as "#rrggbb", or the empty text.
std::string_view firstColor(std::string_view html) {
  constexpr std::string_view kAttribute = "color='";
  const size_t start = html.find(kAttribute);
  if (start == std::string_view::npos) return {};
  const std::string_view rest = html.substr(start + kAttribute.size());
  // For "<font color='#102030'>Ann</font>" this gives "#102030". Without a closing quote `find`
  // gives npos, and all the rest is returned.
  return rest.substr(0, rest.find('\''));
}

}  // namespace

CTextTextures::CTextTextures(std::string html, bool onDark, double room)
    : htmlText(std::move(html)), onDark_(onDark), room_(room) {
  loadTexture();
}

void CTextTextures::dispose() {
  lines_.clear();
  Object::dispose();
}

void CTextTextures::loadTexture() {
  if (htmlText.empty()) return;
  std::vector<Ref<BitmapData>> pictures;
  int width = 0;
  int height = 0;
  for (const std::string& line : split(htmlText, "\n")) {
    if (line.empty()) continue;
    const auto field = RTextField::label({}, line, {.color = 0xFFFFFF, .width = room_});
    if (onDark_ && RTools::isDarkInk(firstColor(line))) field->setFilter(RFilter::GLOW_PALE);
    pictures.push_back(CTexttureText::draw(*field));
    width = std::max(width, pictures.back()->width());
    height += pictures.back()->height();
  }

  const auto sheet = make<Texture>(make<BitmapData>(width, height));
  lines_.clear();
  Point place;
  // Pictures 20 and 24 pixels high make a sheet of 44, with the second region starting at y = 20.
  for (const auto& picture : pictures) {
    sheet->bitmapData()->copyPixels(*picture, picture->rect(), place);
    lines_.push_back(make<Texture>(*sheet, TextureRegion{picture->rect().translated(place)}, picture->source()));
    place.y += picture->height();
  }
}
