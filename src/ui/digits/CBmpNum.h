// A text in drawn digits: one picture to each symbol, edge to edge from the left.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class GlyphSet;

class CBmpNum : public RSprite {
 public:
  CBmpNum(Ref<GlyphSet> glyphs, const std::string& text);

  // Characters that the glyphs lack are skipped.
  void update(const std::string& text);
  const std::string& text() const { return text_; }

  // A new picture of the "+" glyph; an empty one when there is none.
  Ref<Bitmap> getAddSign() const;
  // The same turned into a multiplication sign, about its top-left corner.
  Ref<Bitmap> getMultipleSign() const;

  // The boxes, on the stage, of the symbols it shows, signs that a kind adds beside the digits included: where a
  // reader of the screen finds its letters.
  std::vector<Rect> symbolBoxes() const;

  // Journeys read it as shown text.
  std::string imageName() const override { return "text:" + text_; }

 protected:
  // The magnitude, with "+" or "-" in front and "%" behind if asked for.
  static std::string numberText(double number, bool isPercentage, bool isSign);

  virtual void textChanged() {}

 private:
  Ref<GlyphSet> glyphs_;
  std::string text_;
  Ref<Sprite> row_;
};
