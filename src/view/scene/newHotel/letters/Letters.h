// One handwritten letter on its paper: the title, the body and the signature in columns from right to left.
#pragma once

#include <string>
#include <vector>

#include "ui/base/RSprite.h"

class Bitmap;
class BitmapData;

namespace newHotel {

class Characters;

class Letters : public RSprite {
 public:
  Letters();

  void setTxt(const std::string& title, const std::string& body, const std::string& signature);
  void setTitle(const std::string& text);
  void setBadging(const std::string& text);
  void setZTxt(const std::string& body, int taken = 0);
  // A column of glyphs, one 40-pixel cell to a character.
  Ref<BitmapData> getLine(std::string text) const;
  void dispose() override;

  // The characters of a column: the first carriage return and the first line feed go.
  static std::vector<std::string> columnCharacters(std::string text);
  static double columnX(int column) { return 585 - 49.5 * column; }

  const std::vector<Ref<Bitmap>>& body() const { return body_; }

 private:
  Ref<Characters> characters_;
  Ref<Bitmap> title_;
  Ref<Bitmap> signature_;
  std::vector<Ref<Bitmap>> body_;
};

}  // namespace newHotel
