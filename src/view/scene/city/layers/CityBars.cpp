#include "view/scene/city/layers/CityBars.h"

#include "core/GameManager.h"
#include "platform/display/Sprite.h"

namespace CityBars {

bool cover(Point global) {
  return GameManager::GameLayer->hitTestPoint(global) || GameManager::chatLayer->hitTestPoint(global);
}

}  // namespace CityBars
