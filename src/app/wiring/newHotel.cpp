// Enters the inn's privileges in the privilege opener, and forgets its steward at a log-out. The inn takes a
// privilege only while it is shown; its next info answer shows what was bought meanwhile.
#include "app/Wiring.h"
#include "core/scene/TequanOpenManager.h"
#include "view/game/FramePorts.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace {

const Wiring kInn([] {
  TequanOpenManager::route({NewHotelScene::kInnPrivilege, NewHotelScene::kStewardPrivilege}, []() -> ITequanOpen* {
    auto& scene = NewHotelScene::getInstance();
    return scene.parent() ? &scene : nullptr;
  });
  FramePorts::forgetInnSteward.wire([] { NewHotelScene::getInstance().forgetSteward(); });
});

}  // namespace
