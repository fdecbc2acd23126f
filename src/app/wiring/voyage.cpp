// Enters the voyage privilege in the privilege opener. The port takes it only while it is shown; the next state answer
// carries what was bought meanwhile.
#include "app/Wiring.h"
#include "core/scene/TequanOpenManager.h"
#include "view/scene/voyage/mainScene/VoyageMainScene.h"

namespace {

const Wiring kVoyage([] {
  TequanOpenManager::route({VoyageMainScene::kPrivilege}, []() -> ITequanOpen* {
    auto& scene = VoyageMainScene::getInstance();
    return scene.parent() ? &scene : nullptr;
  });
});

}  // namespace
