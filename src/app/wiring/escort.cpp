// Enters the escort agency's and the sect brotherhood's privileges in the privilege opener, shows the brotherhood
// inside the travel-study hub, and lets the hero roster reload it when the roster was opened from there.
#include "app/Wiring.h"
#include "core/scene/TequanOpenManager.h"
#include "view/scene/biaoju/BiaojuScene.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"
#include "view/scene/wulinyouxue/WulinYouxueScene.h"
#include "view/ui/xiake/XiakeManagerUI.h"

namespace {

const Wiring kEscort([] {
  TequanOpenManager::route({BiaojuScene::kPrivilege}, []() -> ITequanOpen* {
    auto& scene = BiaojuScene::getInstance();
    return scene.parent() ? &scene : nullptr;
  });
  TequanOpenManager::route({MenpaiJieyiScene::kPrivilege}, []() -> ITequanOpen* {
    auto& scene = MenpaiJieyiScene::getInstance();
    return scene.parent() ? &scene : nullptr;
  });
  WulinYouxueScene::brotherhoodScene.wire([]() -> IScene* { return &MenpaiJieyiScene::getInstance(); });
  XiakeManagerUI::reloadBrotherhood.wire([] { MenpaiJieyiScene::getInstance().reLoad(); });
});

}  // namespace
