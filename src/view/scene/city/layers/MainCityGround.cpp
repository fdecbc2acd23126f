/*
 * Lays out the city's picture with the buildings on it, and turns raw touches into the hub's
 * press, drag and release events. Listeners such as the building layer act on those events, not on
 * the touches.
 */
#include "view/scene/city/layers/MainCityGround.h"

#include <cmath>

#include "gpu/image/CSpriteFlatten3D.h"
#include "platform/display/InputEvents.h"
#include "view/scene/city/CityEntrances.h"
#include "view/scene/city/MainCityEventManager.h"
#include "view/scene/city/MainCityScene3D.h"
#include "view/scene/city/layers/MainCityBuildLayer.h"

namespace {

constexpr double kMoveDistance = 100;
constexpr auto kMoveEndDelay = 1.5s;

void send(EventType<> type) { MainCityEventManager::getInstance().sendEvent(type); }

}  // namespace

MainCityGround::MainCityGround(MainCityScene3D& city) : city_(city) {
  const auto picture = add<CSpriteFlatten3D>(true);
  picture->addCImage3D("assets/images/ui/mainCity/bg/1.swf", 0, 0, BlendMode::None);
  // The second half begins at 3080 / 2 = 1540.
  picture->addCImage3D("assets/images/ui/mainCity/bg/2.swf", kSize.width / 2, 0, BlendMode::None);
  builds_ = add<MainCityBuildLayer>(city);
  CityEntrances::registerGuideTargets(*builds_);

  on(Touch::kBegan, [this](MouseEvent& touch) { onPress(touch); });
  on(Touch::kMoved, [this](MouseEvent& touch) { onMove(touch); });
  on(Touch::kEnded, [this] { onRelease(); });
}

void MainCityGround::keepClearOfBars() { builds_->keepClearOfBars(); }

void MainCityGround::onPress(const MouseEvent& touch) {
  city_.mouseDownXY = touch.design;
  city_.mouseXYInMe = touch.local();
  send(MainCityEventManager::EVENT_MOUSE_DOWN);
}

void MainCityGround::onMove(const MouseEvent& touch) {
  if (moving_) return;
  // A new movement calls off the end still pending from an earlier release, so it is sent after
  // the last one.
  moveEnd_.cancel();
  const Point way = touch.design - city_.mouseDownXY;
  // Each axis counts alone: 80 by 80 is still a tap, 101 along one axis is a drag.
  moving_ = std::abs(way.x) > kMoveDistance || std::abs(way.y) > kMoveDistance;
  if (moving_) send(MainCityEventManager::EVENT_MOUSE_MOVE_START);
}

void MainCityGround::onRelease() {
  // This follows a plain tap too, 1.5 seconds after release, while the release itself is reported
  // at once.
  moveEnd_ = after(kMoveEndDelay, [] { send(MainCityEventManager::EVENT_MOUSE_MOVE_END); });
  moving_ = false;
  send(MainCityEventManager::EVENT_MOUSE_UP);
}
