/*
 * Places an event's picture relative to the sprite's origin, then moves the whole sprite left each
 * frame.
 */
#include "view/scene/voyage/sailing/DriftingEvent3D.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/rtools/Format.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/texture/CTextureAtlas.h"

int DriftingEvent3D::randomX() {
  const int from = 500 + GameManager::offsetX;
  // The lower bound wins on a narrow stage: a width of 540 with offset 0 gives 500 to 500, not 500
  // to 440.
  return RTools::random(from, std::max(from, GameManager::stageWidth - 100));
}

DriftingEvent3D::DriftingEvent3D(const CTextureAtlas& atlas, const std::string& region, double sink, double speed)
    : CSprite3D(false) {
  const auto picture = add<CImageTextture3D>(atlas.texture(region));
  // With sink 5 and a height of 80, y is -75 and the bottom lies at 5.
  picture->setY(sink - picture->height());
  drift(speed);
}

DriftingEvent3D::DriftingEvent3D(const std::string& path, double speed) : CSprite3D(false) {
  // The size is needed for centring, so the picture is placed in the callback.
  add<CImage3D>(path, 0, 0,
                [](CImage3D& picture) { picture.setPosition(-std::floor(picture.width() / 2), -picture.height()); });
  drift(speed);
}

void DriftingEvent3D::drift(double speed) {
  onFrame([this, speed] { setX(x() - speed); });
}
