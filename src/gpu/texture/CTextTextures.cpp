#include "gpu/texture/CTextTextures.h"

#include <algorithm>

#include "gpu/texture/CTexttureText.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "ui/text/RTextField.h"

CTextTextures::CTextTextures(std::string html) : htmlText(std::move(html)) { loadTexture(); }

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
    pictures.push_back(CTexttureText::draw(*RTextField::initTextField(0, 0, line)));
    width = std::max(width, pictures.back()->width());
    height += pictures.back()->height();
  }

  const auto sheet = make<Texture>(make<BitmapData>(width, height));
  lines_.clear();
  Point place;
  for (const auto& picture : pictures) {
    sheet->bitmapData()->copyPixels(*picture, picture->rect(), place);
    lines_.push_back(make<Texture>(*sheet, TextureRegion{picture->rect().translated(place)}, picture->source()));
    place.y += picture->height();
  }
}
