/*
 * Spells a text with the glyph set and lays the pictures in a row that is rebuilt at each update.
 * The bitmaps show the glyphs' own pixels, so a row built before the strip has loaded fills in
 * later.
 */
#include "ui/digits/CBmpNum.h"

#include <cmath>

#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "ui/digits/GlyphSet.h"

// During construction this update reaches the empty textChanged of this class, not a subclass's
// override.
CBmpNum::CBmpNum(Ref<GlyphSet> glyphs, const std::string& text) : glyphs_(std::move(glyphs)) { update(text); }

void CBmpNum::update(const std::string& text) {
  text_ = text;
  if (row_) row_->discard();
  row_ = add<RSprite>();
  int x = 0;
  for (const GlyphSet::Glyph* glyph : glyphs_->spell(text)) {
    row_->addAt<Bitmap>({x, 0}, glyph->pixels);
    x += glyph->pixels->width();
  }
  textChanged();
}

std::vector<Rect> CBmpNum::symbolBoxes() const {
  std::vector<Rect> boxes;
  const auto visit = [&](const auto& self, const DisplayObject& at) -> void {
    // A hidden parent leaves out all that is below it.
    if (!at.visible()) return;
    if (dynamic_cast<const Bitmap*>(&at)) boxes.push_back(at.boundsIn(nullptr));
    if (const Sprite* sprite = at.asSprite()) {
      for (const auto& child : sprite->children()) self(self, *child);
    }
  };
  visit(visit, *this);
  return boxes;
}

Ref<Bitmap> CBmpNum::getAddSign() const {
  const auto plus = glyphs_->spell("+");
  return make<Bitmap>(plus.empty() ? nullptr : plus.front()->pixels);
}

Ref<Bitmap> CBmpNum::getMultipleSign() const {
  auto sign = getAddSign();
  sign->setRotation(45);
  return sign;
}

std::string CBmpNum::numberText(double number, bool isPercentage, bool isSign) {
  // Zero gets no sign. With both flags, 12 gives "+12%" and -5 gives "-5%".
  const char* sign = number > 0 ? "+" : "-";
  return concat(isSign && number != 0 ? sign : "", std::abs(number), isPercentage ? "%" : "");
}
