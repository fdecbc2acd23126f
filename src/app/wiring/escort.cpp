// Enters the escort agency's and the sect brotherhood's privileges in the privilege opener, and shows the brotherhood
// inside the travel-study hub.
#include "app/Wiring.h"
#include "core/scene/TequanOpenManager.h"
#include "view/scene/biaoju/BiaojuScene.h"

namespace {

const Wiring kEscort([] {
  TequanOpenManager::route({BiaojuScene::kPrivilege}, []() -> ITequanOpen* {
    auto& scene = BiaojuScene::getInstance();
    return scene.parent() ? &scene : nullptr;
  });
});

}  // namespace
