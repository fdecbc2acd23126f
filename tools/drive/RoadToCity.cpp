#include "drive/RoadToCity.h"

#include "core/GameManager.h"
#include "core/scene/ISceneFrame.h"
#include "drive/Line.h"
#include "drive/Screen.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"

namespace drive {
namespace {

constexpr Duration kPatience = 60s;
constexpr Duration kGlance = 100ms;
constexpr Duration kCitySettling = 5s;

}  // namespace

void runUntil(const std::string& goal, const std::function<bool()>& arrived) {
  for (Duration waited{}; !arrived(); waited += kGlance) {
    if (waited > kPatience) throw StepFailure(concat("the client did not reach ", goal, ". ", visibleTexts()));
    Loop::advance(kGlance);
  }
}

void runToCity(standin::Standin& services, const std::string& player) {
  runUntil("the home city", [] { return GameManager::game && !GameManager::game->sceneType().empty(); });
  Loop::advance(kCitySettling);
}

}  // namespace drive
