#include "view/ui/celebrity/PavilionImages.h"

#include <cmath>

#include "core/rtools/Colors.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/base/RFilter.h"
#include "ui/text/RTextField.h"
#include "view/ui/cangjingge/CangjinggeUI.h"

namespace {

constexpr double kNameSize = 22;
// A name that one line could hold only below this size takes two lines of it, centred where the one line would be.
constexpr double kTwoLineSize = 16;
// Brightness (0 to 255, by the eye's weights) from which a name reads on the band, the portrait and the card alike:
// the yellow and the cream of the highest and lowest qualities.
constexpr double kPaleInk = 160;

}  // namespace

namespace PavilionImages {

Ref<Bitmap> picture(const std::string& name, Point at) { return CangjinggeUI::getInstance().getB(name, at.x, at.y); }

Ref<RButton> button(const std::string& stem, ClickHandler onClick) {
  auto& host = CangjinggeUI::getInstance();
  auto made = make<RButton>(0, 0, std::move(onClick));
  made->updateBitmapData(host.getD(stem + "up"), host.getD(stem + "down"), host.getD(stem + "disabled"));
  return made;
}

bool cardNameGlows(uint32_t color) { return RTools::inkBrightness(color) < kPaleInk; }

Ref<TextField> cardName(std::string_view name, int grade, const Rect& band) {
  const uint32_t color = RTools::getTipsTFColor(grade);
  LabelStyle style{
      .size = kNameSize, .bold = true, .width = band.width, .align = TextAlign::Center, .twoLinesBelow = kTwoLineSize};
  if (cardNameGlows(color)) style.outline = RFilter::GLOW_PALE;
  auto label = RTextField::nameOnDark({band.x, band.y}, name, color, style);
  // Centred on the band's middle: two lines centred where one would sit ran past the band's foot.
  label->setY(std::round(band.y + band.height / 2 - TextField::kGutter - label->textHeight() / 2));
  return label;
}

}  // namespace PavilionImages
