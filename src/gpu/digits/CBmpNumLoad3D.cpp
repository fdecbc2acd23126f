/*
 * Asks the shared texture cache for the style's strip and passes it to the base class when it
 * arrives. The width follows from the character count, so layout need not wait. The multiple sign
 * works alike: an empty layer is returned at once and filled when the strip is there.
 */
#include "gpu/digits/CBmpNumLoad3D.h"

#include "gpu/base/CImageLayer.h"
#include "gpu/texture/TextureCacheManager.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumLoadConfig.h"

namespace {

constexpr double kCrossAngle = toDegrees(15);

}  // namespace

CBmpNumLoad3D::CBmpNumLoad3D(const std::string& text, int style)
    : CBmpNumLoad3D(text, CBmpNumLoadConfig::style(style)) {}

CBmpNumLoad3D::CBmpNumLoad3D(const std::string& text, const DigitStyle& style)
    : CBmpNum3D(nullptr, {}, style.glyphWidth, style.characters), style_(style) {
  // The text is stored before the strip is requested, so setStrip has it to draw even if the strip
  // is handed over at once.
  CBmpNumLoad3D::update(text);
  TextureCacheManager& sheet = TextureCacheManager::getInstance();
  sheet.addUrl(style.strip);
  sheet.whenReady(*this, style.strip, [this](Ref<Texture> strip) { setStrip(strip); });
}

void CBmpNumLoad3D::update(const std::string& text) {
  CBmpNum3D::update(text);
  // A dot counts as a full cell here: "12.5" with glyphs 20 wide gives 80, although drawing moves
  // the 5 closer.
  width_ = style_.glyphWidth * utf16Length(text);
}

Ref<Image> CBmpNumLoad3D::getMultipleSign() {
  const auto sign = make<CImageLayer>();
  const auto turnPlus = [this, sign] {
    const Ref<Image> plus = getAddSign();
    // If the strip has no plus, the returned layer stays empty.
    if (!plus) return;
    sign->showTexture(plus->texture());
    // The pivot is cut to whole pixels, so a plus 21 wide turns about 10.
    sign->setPivot(static_cast<int>(plus->width()) / 2, static_cast<int>(plus->height()) / 2);
    sign->setRotation(kCrossAngle);
  };
  if (isOK()) {
    turnPlus();
  } else {
    TextureCacheManager::getInstance().whenReady(*this, style_.strip, [turnPlus](Ref<Texture>) { turnPlus(); });
  }
  return sign;
}

double CBmpNumLoad3D::height() const { return style_.glyphHeight; }
