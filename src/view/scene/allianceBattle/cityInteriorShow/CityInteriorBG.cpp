#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorBG.h"

#include <cmath>

#include "core/GameManager.h"
#include "platform/display/Bitmap.h"
#include "ui/loaders/queue/PSWFQueueListLoader.h"

CityInteriorBG::CityInteriorBG() : loader_(make<PSWFQueueListLoader>()) {
  loader_->addURL(kNear, "a1");
  loader_->addURL(kFar, "a2");
  listen(loader_, Events::kComplete, [this] {
    // The far layer lies behind the near one.
    if (const auto far = loader_->getBitmapData("a2")) far_ = addChild(make<Bitmap>(far));
    coverWindow();
    if (const auto near = loader_->getBitmapData("a1")) addChild(make<Bitmap>(near));
  });
  loader_->load();
}

double CityInteriorBG::farX(double x, double windowWidth) {
  const double range = kNearWidth - windowWidth;
  if (range <= 0 || windowWidth >= kFarWidth) return 0;
  return std::floor(-x * (kFarWidth - windowWidth) / range);
}

void CityInteriorBG::cameraX(double x) {
  if (far_) far_->setX(farX(x, GameManager::windowsWidth));
}

// A window wider than the far layer would see past its end: the layer then covers the window and stands still.
void CityInteriorBG::coverWindow() {
  if (far_ && GameManager::windowsWidth > kFarWidth) far_->setScale(GameManager::windowsWidth / kFarWidth);
}
