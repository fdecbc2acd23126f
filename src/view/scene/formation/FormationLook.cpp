#include "view/scene/formation/FormationLook.h"

#include <cmath>

#include "gpu/texture/CTextureAtlas.h"
#include "platform/display/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/texture/Scale9Image.h"
#include "view/scene/formation/FormationScene3D.h"

namespace {

constexpr auto kEntranceTime = 500ms;
constexpr double kLongestTap = 20;

}  // namespace

std::string formationPicture(const std::string& name) { return "assets/images/ui/formation/" + name; }

Ref<Texture> formationFrame(const std::string& name) {
  return FormationScene3D::current().txtureAtals()->texture(name);
}

Ref<CImageTextture3D> addFrame(Sprite& parent, Point at, const std::string& name) {
  return parent.addAt<CImageTextture3D>(at, formationFrame(name));
}

Ref<Image> addStretchedFrame(Sprite& parent, const Rect& place, const std::string& name, const Rect& middle) {
  const auto image = parent.addAt<Scale9Image>(place.topLeft(), formationFrame(name), middle);
  image->setSize(place.width, place.height);
  return image;
}

Ref<CText3D> addText(Sprite& parent, Point at, const std::string& html, const LabelStyle& style) {
  const auto text = parent.addAt<CText3D>(at, html, RTextField::label({}, "", style));
  text->setMouseEnabled(false);
  return text;
}

Ref<CButton3DEasy> addButton(Sprite& parent, Point at, const std::string& name, Action onClick) {
  const auto button =
      parent.addAt<CButton3DEasy>(at, FormationScene3D::current().txtureAtals(), name, std::move(onClick));
  button->moveClickNum = kLongestTap;
  return button;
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
  const auto pressX = std::make_shared<double>();
  face.setMouseEnabled(true);
  pressedLook->setVisible(false);
  face.on(Touch::kBegan, [=](const MouseEvent& touch) {
    *pressX = touch.design.x;
    pressedLook->setVisible(true);
  });
  face.on(Touch::kMoved, [=, &face](const MouseEvent& touch) {
    if (!face.hitTestPoint(touch.stage)) pressedLook->setVisible(false);
  });
  face.on(Touch::kEnded, [=, &face](const MouseEvent& touch) {
    pressedLook->setVisible(false);
    if (face.hitTestPoint(touch.stage) && std::abs(touch.design.x - *pressX) <= kLongestTap) onTap();
  });
}
