/*
 * Draws one line from an attribute record, once, in the constructor; the text takes the record's
 * colour. The pictures come from the forge window's sheet, so the window must be open.
 */
#include "view/ui/forge/common/AttributeRow.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/forge/ForgeUI.h"

namespace {

constexpr const char* kKinds[] = {"life", "attack", "defend", "shenfa", "bone", "power"};
constexpr uint32_t kTextStars = 15033;

}  // namespace

AttributeRow::AttributeRow(const Ref<XilianTb>& attribute, double height, double starsX, bool bold) {
  add<GridBitmapShape>(forgeSheet()->getBitmapData("xilian/bg_item"), Size{kWidth, height}, Padding(2));
  if (!attribute) return;
  const double y = height / 2 - 16;
  // The kinds count from 1: 1 gives "life" and 6 gives "power". Any other number leaves out the
  // picture, but the value and stars still appear.
  if (attribute->attr >= 1 && attribute->attr <= std::ssize(kKinds)) {
    addPicture({10, y}, forgeSheet(), concat("xilian/", kKinds[attribute->attr - 1]));
  }
  const auto inColor = [&](const std::string& text) {
    return RTools::textAddColor(text, RTools::getHTMLColor(attribute->colors));
  };
  addLabel({125, y}, inColor(concat("+", attribute->add_value)), {.bold = bold});
  addLabel({starsX, y}, inColor(Lan::t(kTextStars, attribute->star)), {.bold = bold});
}
