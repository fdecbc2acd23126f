/*
 * Looks up pictures by name in the sheet of the open formation scene and adds them to a parent as
 * plain frames, stretched frames or buttons. The lookup goes through FormationScene3D::current(),
 * so the frame and button helpers need that scene to be open and its sheet set.
 */
#include "view/scene/formation/FormationLook.h"

#include "gpu/texture/CTextureAtlas.h"
#include "platform/texture/Scale9Image.h"
#include "view/scene/formation/FormationScene3D.h"

std::string formationPicture(const std::string& name) { return "assets/images/ui/formation/" + name; }

Ref<Texture> formationFrame(const std::string& name) {
  return FormationScene3D::current().txtureAtals()->texture(name);
}

Ref<CImageTextture3D> addFrame(Sprite& parent, Point at, const std::string& name) {
  return parent.addAt<CImageTextture3D>(at, formationFrame(name));
}

Ref<Image> addStretchedFrame(Sprite& parent, const Rect& place, const std::string& name, const Rect& middle) {
  // `middle` is the part of the frame that stretches to fill `place`; the corners around it keep
  // their size.
  const auto image = parent.addAt<Scale9Image>(place.topLeft(), formationFrame(name), middle);
  image->setSize(place.width, place.height);
  return image;
}

Ref<CButton3DEasy> addButton(Sprite& parent, Point at, const std::string& name, Action onClick) {
  const auto button =
      parent.addAt<CButton3DEasy>(at, FormationScene3D::current().txtureAtals(), name, std::move(onClick));
  button->moveClickNum = Tap::kTravel;
  return button;
}
