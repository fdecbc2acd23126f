/*
 * Adds the same fog picture three times: two at fixed places shifted by the stage's offsets, one
 * enlarged against the screen's edge.
 */
#include "view/scene/voyage/sailing/EventFog3D.h"

#include "core/GameManager.h"
#include "gpu/image/CImage3D.h"

namespace {

constexpr char kFog[] = "assets/images/ui/voyage/fog";
constexpr double kLargeFromLeft = 250;
constexpr Point kUpperAt{260, 250};
constexpr Point kLowerAt{560, 383};

}  // namespace

EventFog3D::EventFog3D() {
  add<CImage3D>(kFog, kUpperAt.x + GameManager::offsetX, kUpperAt.y + GameManager::offsetY);
  add<CImage3D>(kFog, kLowerAt.x + GameManager::offsetX, kLowerAt.y + GameManager::offsetY);
  // Placed in the callback, since its height is needed to stand it on the stage's bottom.
  add<CImage3D>(kFog, 0, 0, [](CImage3D& large) {
    large.setScale(2);
    large.setPosition(-kLargeFromLeft, GameManager::stageHeight - large.height());
  });
}
