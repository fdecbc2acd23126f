/*
 * Arranges display objects and draws plain shapes for the rest of the interface. The functions
 * keep no state of their own, but setXYOffset() and getAlphaSprite() read the current layout from
 * GameManager and StageArea. Those that take an Arg do nothing, or return null, when it is empty.
 */
#include "ui/rtools/Display.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "platform/display/BitmapData.h"
#include "ui/base/RSprite.h"

namespace RTools {

void addChildAll(Arg<Sprite> parent, std::initializer_list<Arg<DisplayObject>> children) {
  if (!parent) return;
  for (const auto& child : children) {
    if (child) parent->addChild(*child);
  }
}

void removeChild(Arg<DisplayObject> object) {
  if (object) object->removeFromParent();
}

void removeAllChild(Arg<Sprite> container) {
  if (container) container->removeChildren();
}

void setChildrenVisible(Arg<Sprite> container, bool visible) {
  if (!container) return;
  for (const auto& child : container->children()) child->setVisible(visible);
}

void showInstead(RSprite& shown, RSprite& hidden) {
  shown.setVisible(true);
  shown.setMouseEvent(true);
  hidden.setVisible(false);
  hidden.setMouseEvent(false);
}

void setXYOffset(Arg<DisplayObject> object, int x, int y, bool isSceneBg) {
  // With an offset of 30, x = 100 becomes 70 for a scene background and 130 for anything else.
  const int sign = isSceneBg ? -1 : 1;
  if (object) object->setPosition(x + sign * GameManager::offsetX, y + sign * GameManager::offsetY);
}

void setMatrix(Arg<DisplayObject> object, int x, int y, int degrees) {
  // The shear comes before the translation, so x and y stay exact. At -10 degrees a point 100 to
  // the right rises by about 17.6.
  if (object) object->setMatrix(Matrix{.b = std::tan(toRadians(degrees))}.then(Matrix::translation(x, y)));
}

Ref<RSprite> getAlphaSprite(bool mouseEvent, double width, double height, double alpha, uint32_t color) {
  // One zero side is not enough: 0 by 50 draws an empty rectangle.
  const bool wholeStage = width == 0 && height == 0;
  auto sprite = make<RSprite>(mouseEvent);
  sprite->graphics().fillRect(wholeStage ? StageArea::whole() : Rect{0, 0, width, height}, color, alpha);
  return sprite;
}

void GraphicsDrawRect(Graphics& graphics, const Rect& rect, uint32_t color, double alpha) {
  graphics.clear().fillRect(rect, color, alpha);
}

void GraphicsDrawCircle(Graphics& graphics, double x, double y, double radius, uint32_t color, double alpha) {
  graphics.clear().beginFill(color, alpha).drawCircle(x, y, radius).endFill();
}

void drawSector(Graphics& graphics, double x, double y, double radius, double angle, double startFrom, uint32_t color) {
  constexpr double kFullTurn = 360;
  constexpr double kLongestCurve = 90;
  // The negated test turns away NaN as well as 0. An angle of 0 would give no curves, and the span
  // below would be divided by zero.
  if (!(std::abs(angle) > 0)) return;
  if (std::abs(angle) > kFullTurn) angle = kFullTurn;
  // One curve covers at most 90 degrees: an angle of 100 takes two curves of 50 each.
  const int curves = static_cast<int>(std::ceil(std::abs(angle) / kLongestCurve));
  const double span = toRadians(angle) / curves;
  const auto pointAt = [&](double direction, double distance) {
    return Point{x, y} + Point{std::cos(direction), std::sin(direction)} * distance;
  };

  double direction = toRadians(startFrom);
  const Point first = pointAt(direction, radius);
  graphics.beginFill(color).moveTo(x, y).lineTo(first.x, first.y);
  for (int i = 0; i < curves; ++i) {
    // The control point is where the tangents at both ends of the curve meet, so neighbouring
    // curves join smoothly. For a radius of 100 and a span of 90 degrees it lies about 141.4 from
    // the centre.
    const Point control = pointAt(direction + span / 2, radius / std::cos(span / 2));
    direction += span;
    const Point end = pointAt(direction, radius);
    graphics.curveTo(control.x, control.y, end.x, end.y);
  }
  if (angle != kFullTurn) graphics.lineTo(x, y);
  graphics.endFill();
}

Ref<BitmapData> getReRotatedBmd(Arg<BitmapData> pixels, double radians) {
  if (!pixels) return nullptr;
  auto turned = make<BitmapData>(pixels->height(), pixels->width());
  turned->draw(*pixels, Matrix::rotation(radians));
  return turned;
}

}  // namespace RTools
