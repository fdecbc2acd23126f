// One handwritten letter on its paper: the title, the body and the signature in columns from right to left, or, for a
// letter in an alphabet, in rows from the top, as its readers read.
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
  // A row of glyphs, each as wide as its ink and a little apart from the next; a blank is a narrow gap.
  Ref<BitmapData> getRow(std::string text) const;
  void dispose() override;

  // The characters of a column: the first carriage return and the first line feed go.
  static std::vector<std::string> columnCharacters(std::string text);
  static double columnX(int column) { return 585 - 49.5 * column; }
  // The rows stand where the columns would, turned: the title's at the top, the body's below it in their order.
  static double rowY(int column) { return 60 + 49.5 * (column - 1); }

  const std::vector<Ref<Bitmap>>& body() const { return body_; }

 private:
  // The picture of one part, as a column or as a row, at its place.
  Ref<Bitmap> addPart(const std::string& text, int column, double rowShift = 0);

  Ref<Characters> characters_;
  Ref<Bitmap> title_;
  Ref<Bitmap> signature_;
  std::vector<Ref<Bitmap>> body_;
};

}  // namespace newHotel
