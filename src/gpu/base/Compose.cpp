/*
 * Builds labels, starts entrance tweens and wires the touches of list cells. An entrance puts the
 * object in its starting state at once and then eases it to rest. The cell handling keeps its
 * press state in the closures registered on the face, so the caller has nothing to store.
 */
#include "gpu/base/Compose.h"

#include "platform/display/InputEvents.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace {

constexpr auto kEntranceTime = 500ms;

}  // namespace

Ref<CText3D> addText(Sprite& parent, Point at, const std::string& html, const LabelStyle& style) {
  const auto text = parent.addAt<CText3D>(at, html, RTextField::label({}, "", style));
  text->setMouseEnabled(false);
  return text;
}

void slideIn(DisplayObject& object, Point home, Point offset) {
  object.setPosition(home + offset);
  object.tween(object, kEntranceTime, {.x = home.x, .y = home.y}, {.ease = Ease::ExpoOut});
}

void growIn(DisplayObject& object, double fromScale) {
  object.setScale(fromScale);
  object.tween(object, kEntranceTime, {.scale = 1}, {.ease = Ease::ExpoOut});
}

void takeCellTaps(DisplayObject& face, const Ref<DisplayObject>& pressedLook, Action onTap) {
  // The began and ended handlers hold copies of this pointer, so they share one point that
  // outlives this call.
  const auto pressedAt = std::make_shared<Point>();
  face.setMouseEnabled(true);
  pressedLook->setVisible(false);
  face.on(Touch::kBegan, [=](const MouseEvent& touch) {
    *pressedAt = touch.design;
    pressedLook->setVisible(true);
  });
  // Once the finger has left the face the look stays hidden for the rest of the touch, even if the
  // finger returns.
  face.on(Touch::kMoved, [=, &face](const MouseEvent& touch) {
    if (!face.hitTestPoint(touch.stage)) pressedLook->setVisible(false);
  });
  face.on(Touch::kEnded, [=, &face](const MouseEvent& touch) {
    pressedLook->setVisible(false);
    // Only the horizontal travel since the press is measured; vertical drift matters only if it
    // ends off the face.
    if (face.hitTestPoint(touch.stage) && Tap::shortOf(touch.design.x - pressedAt->x)) onTap();
  });
}
