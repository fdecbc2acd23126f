#include "view/scene/voyage/sailing/ShipName3D.h"

#include "core/rtools/Html.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTexttureBitmapData.h"
#include "platform/display/Shape.h"

namespace {

constexpr double kTextSize = 22;
constexpr double kPadding = 15;
constexpr double kCorner = 16;
constexpr double kPlateAlpha = 0.7;
// The purple that names read in on dark grounds: the darker one of light grounds was hard to read on the plate.
constexpr char kNameColour[] = "#b265ff";
constexpr char kLevelColour[] = "#FFEA00";

}  // namespace

// A space keeps a name in letters from running into its level.
std::string ShipName3D::html(const std::string& name, int level) {
  return RTools::plainInColor(name, kNameColour) + RTools::plainInColor(" LV" + std::to_string(level), kLevelColour);
}

ShipName3D::ShipName3D(const std::string& name, int level) : CSprite3D(false) {
  const auto text = make<CText3D>(html(name, level), 0xFFFFFF, kTextSize);
  const double width = text->textWidth() + 2 * kPadding;
  const double height = text->textHeight();
  const auto shape = make<Shape>();
  shape->graphics().beginFill(0x000000, kPlateAlpha).drawRoundRect(0, 0, width, height, kCorner).endFill();
  plate_ = make<CTexttureBitmapData>(shape);
  plate_->loadTexture();
  add<CImageTextture3D>(plate_->texture());
  addChild(text, {kPadding, 0});
}

void ShipName3D::dispose() {
  CSprite3D::dispose();
  if (plate_) plate_->dispose();
  plate_ = nullptr;
}
