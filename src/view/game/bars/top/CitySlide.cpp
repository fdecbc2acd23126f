/*
 * Tweens a part between its home place and a place outside, as the home city's events ask.
 */
#include "view/game/bars/top/CitySlide.h"

#include "platform/display/DisplayObject.h"
#include "view/scene/city/MainCityEventManager.h"

void slideWithCity(DisplayObject& part, const TweenProps& home, std::function<TweenProps()> away) {
  const auto slideTo = [&part](const TweenProps& place) {
    part.tween(part, MainCityEventManager::UI_MOVE_TIME, place);
  };
  const auto leave = [slideTo, away = std::move(away)] { slideTo(away()); };
  MainCityEventManager::follow(part, leave, [slideTo, home] { slideTo(home); });
  // A part created while the status is not 1 leaves at once.
  if (MainCityEventManager::getInstance().showStatus != 1) leave();
}
