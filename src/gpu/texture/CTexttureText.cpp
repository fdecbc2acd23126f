/*
 * Draws a field with a small margin into a bitmap and uploads it. `draw` also serves callers that
 * copy the picture into a sheet of their own.
 */
#include "gpu/texture/CTexttureText.h"

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/TextPicture.h"

namespace {

constexpr int kMargin = 2;

}  // namespace

void CTexttureText::dispose() {
  field_.reset();
  RefillableTexture::dispose();
}

void CTexttureText::loadTexture() {
  // Rounded up, so that text is shrunk rather than stretched on the screen: a matrix scale of 1.5
  // gives 2, and 0.8 gives 1.
  const int scale = std::max(1, static_cast<int>(std::ceil(Stage::get().designMatrix().a)));
  upload(*draw(*field_, scale), scale);
}

Ref<Texture> CTexttureText::of(Ref<TextField> field) {
  const auto source = make<CTexttureText>(std::move(field));
  source->loadTexture();
  return source->texture();
}

Ref<BitmapData> CTexttureText::draw(TextField& field, int scale) {
  // The margin is scaled too: a length of 50.3 at scale 2 gives (51 + 2) * 2 = 106 pixels.
  const auto side = [scale](double length) { return (static_cast<int>(std::ceil(length)) + kMargin) * scale; };
  const auto picture = make<BitmapData>(side(field.textWidth()), side(field.textHeight()));
  picture->draw(field, Matrix::scaling(scale, scale));
  picture->setSource(TextPicture::nameOf(field));
  return picture;
}
