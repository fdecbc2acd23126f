// Enters the one-key privilege of the branch quests in the privilege opener, and lets the central handling of result
// codes buy a try of the branch quest that the player is looking at.
#include "app/Wiring.h"
#include "core/scene/TequanOpenManager.h"
#include "view/ResultCodes.h"
#include "view/scene/feeder/FeederScene.h"

namespace {

const Wiring kBranchQuests([] {
  TequanOpenManager::route({FeederScene::kPrivilege}, []() -> ITequanOpen* {
    auto& scene = FeederScene::getInstance();
    return scene.parent() ? &scene : nullptr;
  });
  ResultCodes::buyBranchTries.wire([] { FeederScene::getInstance().fun_buy_ok(); });
});

}  // namespace
