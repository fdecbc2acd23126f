// Enters the one-key privilege of the branch quests in the privilege opener, and lets the central handling of result
// codes buy a try of the branch quest that the player is looking at: in the one-key panel while it is shown, else on
// the quest board.
#include "app/Wiring.h"
#include "core/scene/TequanOpenManager.h"
#include "view/ResultCodes.h"
#include "view/scene/feeder/FeederScene.h"
#include "view/ui/oneKeyBranch/OneKeyBranchUI.h"

namespace {

const Wiring kBranchQuests([] {
  TequanOpenManager::route({FeederScene::kPrivilege}, []() -> ITequanOpen* {
    auto& scene = FeederScene::getInstance();
    return scene.parent() ? &scene : nullptr;
  });
  ResultCodes::buyBranchTries.wire([] {
    if (OneKeyBranchUI::getInstance().parent()) return OneKeyBranchUI::getInstance().fun_buy_ok();
    FeederScene::getInstance().fun_buy_ok();
  });
});

}  // namespace
